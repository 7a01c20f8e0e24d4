#include "toolkit/core/dialog/form_loader.h"

#include "toolkit/core/dialog/dialog_impl.h"
#include "toolkit/core/factory.h"
#include "toolkit/core/strings.h"

#include <QXmlStreamReader>

#include <utility>

namespace VUVUre {
namespace {

bool isNamedElement(const QXmlStreamReader& xml, const char* element, const QString& name)
{
    return xml.isStartElement() && xml.name() == QLatin1String(element) && xml.attributes().value("name") == name;
}

} // namespace

ZqQUiLoader::ZqQUiLoader(Dialog::impl* owner)
    : owner_(owner)
{}

QWidget* ZqQUiLoader::createWidget(const QString& className, QWidget* parent, const QString& name)
{
    // Only the root can be the window: a QDialog further in would make the window a child of itself.
    if (std::exchange(m_expectsRoot, false) && className == QLatin1String("QDialog")) {
        owner_->Create(parent);
        return owner_->GetPtr();
    }

    const auto control = VUVUreObjectFactory::Instance().Create(className.toStdString());
    if (!control)
        return nullptr;

    QWidget* widget = control->GetPlatformWindow();
    if (!control->Create(parent)) {
        delete widget;
        return nullptr;
    }
    control->name_ = toWString(name);
    owner_->AddControl(control->name_, control);
    widget->setParent(parent);
    return widget;
}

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
