#include "toolkit/views/application_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace VUVUre {

QStyle* newApplicationStyle()
{
    const QStyle* style = QApplication::style();
    // A proxy is no kind of style by itself; the factory knows the one beneath it by its name.
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style ? QStyleFactory::create(style->objectName()) : nullptr;
}

} // namespace VUVUre
