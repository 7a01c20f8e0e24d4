#include "toolkit/core/dialog/form_properties.h"

#include <QXmlStreamReader>

namespace VUVUre {
namespace {

bool isNamedElement(const QXmlStreamReader& xml, const char* element, const QString& name)
{
    return xml.isStartElement() && xml.name() == QLatin1String(element) && xml.attributes().value("name") == name;
}

} // namespace

QString GetControlEnumProp(const QByteArray& formXml, const QString& widgetName, const QString& propertyName)
{
    QXmlStreamReader xml(formXml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!isNamedElement(xml, "widget", widgetName) || !xml.attributes().hasAttribute("class"))
            continue;

        while (xml.readNextStartElement()) {
            if (isNamedElement(xml, "property", propertyName)) {
                if (!xml.readNextStartElement())
                    continue;
                if (xml.name() == QLatin1String("enum"))
                    return xml.readElementText();
                xml.skipCurrentElement();
            }
            xml.skipCurrentElement();
        }
    }
    return {};
}

} // namespace VUVUre
