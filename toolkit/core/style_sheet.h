#pragma once

#include <QJsonArray>
#include <QString>

/// Changes one property of one rule in the text of a Qt style sheet.
///
/// This is a splitter, not a parser: it knows the separators `}`, `{`, `;` and `:` and nothing else. A value that
/// holds a colon keeps only what follows the last one, so sheets that are to be edited write such a colon as the
/// placeholder `\u3A` and go through ResolveColons() on their way to Qt.
///
/// In between, a sheet is an array of `{"selector": ..., "properties": [{"name": ..., "value": ...}, ...]}`.
class StylesheetUtil
{
public:
    /// The sheet, normalised, with the value replaced. Neither a missing rule nor a missing property is added.
    static QString UpdateStylesheetProperty(const QString& css, const QString& selector, const QString& property,
                                            const QString& value);

    /// The rules of a sheet, in the order of the text.
    static QJsonArray StyleSheetToJson(const QString& css);

    /// The declarations of one rule's body, in the order of the text.
    static QJsonArray StyleSheetPropertiesToJson(const QString& body);

    /// Sets every declaration of the property in every rule that has exactly this selector.
    static QJsonArray UpdateValue(const QString& selector, const QString& property, const QString& value,
                                  const QJsonArray& rules);

    /// Writes each rule as `selector { name: value; } `.
    static QString JsonToStyleSheet(const QJsonArray& rules);

    /// The sheet as Qt must get it: with a colon for each placeholder.
    static QString ResolveColons(QString css);
};
