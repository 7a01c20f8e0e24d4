#include "toolkit/core/style_sheet.h"

#include <QJsonObject>
#include <QStringList>

#include <vector>

namespace {

const QLatin1String kSelector("selector");
const QLatin1String kProperties("properties");
const QLatin1String kName("name");
const QLatin1String kValue("value");

/// A rule or a declaration. Without a separator, head and tail are both the whole text.
struct Piece {
    QString head; ///< Before the first separator.
    QString tail; ///< After the last separator.
};

std::vector<Piece> splitPieces(const QString& text, QChar terminator, QChar separator)
{
    std::vector<Piece> pieces;
    for (const QString& piece : text.split(terminator)) {
        if (piece.trimmed().isEmpty())
            continue;
        const QStringList parts = piece.split(separator);
        pieces.push_back({parts.first().trimmed(), parts.last().trimmed()});
    }
    return pieces;
}

} // namespace

QString StylesheetUtil::UpdateStylesheetProperty(const QString& css, const QString& selector, const QString& property,
                                                 const QString& value)
{
    return JsonToStyleSheet(UpdateValue(selector, property, value, StyleSheetToJson(css)));
}

QJsonArray StylesheetUtil::StyleSheetToJson(const QString& css)
{
    QJsonArray rules;
    for (const auto& [selector, body] : splitPieces(css, '}', '{'))
        rules.append(QJsonObject{{kSelector, selector}, {kProperties, StyleSheetPropertiesToJson(body)}});
    return rules;
}

QJsonArray StylesheetUtil::StyleSheetPropertiesToJson(const QString& body)
{
    QJsonArray declarations;
    for (const auto& [name, value] : splitPieces(body, ';', ':'))
        declarations.append(QJsonObject{{kName, name}, {kValue, value}});
    return declarations;
}

QJsonArray StylesheetUtil::UpdateValue(const QString& selector, const QString& property, const QString& value,
                                       const QJsonArray& rules)
{
    QJsonArray updated;
    for (const QJsonValue& rule : rules) {
        const QString ruleSelector = rule[kSelector].toString();
        const QJsonArray original = rule[kProperties].toArray();
        QJsonArray declarations;
        for (const QJsonValue& element : original) {
            QJsonObject declaration = element.toObject();
            if (ruleSelector == selector && element[kName].toString() == property)
                declaration.insert(kValue, value);
            declarations.append(declaration);
        }
        updated.append(QJsonObject{{kSelector, ruleSelector}, {kProperties, declarations}});
    }
    return updated;
}

QString StylesheetUtil::JsonToStyleSheet(const QJsonArray& rules)
{
    QString css;
    for (const QJsonValue& rule : rules) {
        css += rule[kSelector].toString() + " {";
        const QJsonArray declarations = rule[kProperties].toArray();
        for (const QJsonValue& declaration : declarations)
            css += ' ' + declaration[kName].toString() + ": " + declaration[kValue].toString() + ';';
        css += " } ";
    }
    return css;
}

QString StylesheetUtil::ResolveColons(QString css)
{
    return css.replace("\\u3A", ":");
}
