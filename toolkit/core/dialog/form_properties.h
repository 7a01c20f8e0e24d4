#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace VUVUre {

/// The value that a form gives an enumeration property of the named widget, such as "Qt::Vertical"; else nothing.
QString GetControlEnumProp(const QByteArray& formXml, const QString& widgetName, const QString& propertyName);

/// What GetControlEnumProp answers for each widget name that has a value, read in a single pass over the form.
QHash<QString, QString> GetControlEnumProps(const QByteArray& formXml, const QString& propertyName);

} // namespace VUVUre
