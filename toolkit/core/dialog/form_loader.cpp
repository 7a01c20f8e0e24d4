#include "toolkit/core/dialog/form_loader.h"

#include "toolkit/core/dialog/dialog_impl.h"
#include "toolkit/core/factory.h"
#include "toolkit/core/strings.h"

#include <QCoreApplication>

#include <utility>

namespace VUVUre {

LibraryPathsAside::LibraryPathsAside()
    : m_paths(QCoreApplication::libraryPaths())
{
    QCoreApplication::setLibraryPaths({});
}

LibraryPathsAside::~LibraryPathsAside()
{
    restore();
}

void LibraryPathsAside::restore()
{
    if (m_paths)
        QCoreApplication::setLibraryPaths(*std::exchange(m_paths, std::nullopt));
}

ZqQUiLoader::ZqQUiLoader(Dialog::impl* owner)
    : owner_(owner)
{
    // The loader has looked for its plug-ins by now, and a form's pictures may need the image format plug-ins.
    restore();
}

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

} // namespace VUVUre
