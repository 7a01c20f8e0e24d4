#pragma once

#include <QByteArray>
#include <QString>

namespace VUVUre {

/// The value that a form gives an enumeration property of the named widget, such as "Qt::Vertical"; else nothing.
QString GetControlEnumProp(const QByteArray& formXml, const QString& widgetName, const QString& propertyName);

} // namespace VUVUre
