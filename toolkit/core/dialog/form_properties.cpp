#include "toolkit/core/dialog/form_properties.h"

#include <QXmlStreamReader>

#include <utility>
#include <vector>

namespace VUVUre {
namespace {

/// Reads a form once, giving each widget the value of the first of its own properties of that name whose first element
/// is an enumeration. A widget within another of the same name is passed over, as is any widget after the first of its
/// name that has a value. Elements are followed on a list rather than by recursion, so that no depth of nesting can
/// exhaust the stack.
class EnumPropertyReader
{
public:
    EnumPropertyReader(const QByteArray& formXml, QString propertyName)
        : m_xml(formXml)
        , m_propertyName(std::move(propertyName))
    {}

    QHash<QString, QString> read()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                open();
            else if (m_xml.isEndElement())
                close();
        }
        return m_values;
    }

private:
    struct OpenElement {
        enum Kind { Other, Widget, Property } kind;
        /// The widget's name, or that of the widget whose property this is.
        QString widgetName;
        /// For a widget, whether its properties count; for a property, whether its first element is still to come.
        bool counts;
    };

    void open()
    {
        OpenElement* parent = m_open.empty() ? nullptr : &m_open.back();
        if (parent && parent->kind == OpenElement::Property && parent->counts) {
            parent->counts = false;
            if (isElement("enum")) {
                readValue(parent->widgetName);
                return;
            }
        }
        if (parent && parent->kind == OpenElement::Widget && parent->counts && isElement("property")
            && attribute("name") == m_propertyName) {
            const QString widgetName = parent->widgetName;
            m_open.push_back({OpenElement::Property, widgetName, !m_values.contains(widgetName)});
        } else if (isElement("widget") && m_xml.attributes().hasAttribute("class")) {
            const QString name = attribute("name").toString();
            const bool counts = !m_enclosingWidgets.contains(name) && !m_values.contains(name);
            ++m_enclosingWidgets[name];
            m_open.push_back({OpenElement::Widget, name, counts});
        } else {
            m_open.push_back({OpenElement::Other, {}, false});
        }
    }

    void close()
    {
        if (m_open.empty())
            return;
        const OpenElement& closed = m_open.back();
        if (closed.kind == OpenElement::Widget && --m_enclosingWidgets[closed.widgetName] == 0)
            m_enclosingWidgets.remove(closed.widgetName);
        m_open.pop_back();
    }

    /// Reads the enumeration, up to its end.
    void readValue(const QString& widgetName)
    {
        const QString value = m_xml.readElementText();
        if (!m_xml.hasError())
            m_values.insert(widgetName, value);
    }

    bool isElement(const char* name) const { return m_xml.name() == QLatin1String(name); }
    QStringRef attribute(const char* name) const { return m_xml.attributes().value(QLatin1String(name)); }

    QXmlStreamReader m_xml;
    QString m_propertyName;
    std::vector<OpenElement> m_open;
    /// How many of the open widgets bear each name.
    QHash<QString, int> m_enclosingWidgets;
    QHash<QString, QString> m_values;
};

} // namespace

QString GetControlEnumProp(const QByteArray& formXml, const QString& widgetName, const QString& propertyName)
{
    return GetControlEnumProps(formXml, propertyName).value(widgetName);
}

QHash<QString, QString> GetControlEnumProps(const QByteArray& formXml, const QString& propertyName)
{
    return EnumPropertyReader(formXml, propertyName).read();
}

} // namespace VUVUre
