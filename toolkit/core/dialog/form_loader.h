#pragma once

#include "toolkit/core/dialog.h"

#include <QString>
#include <QStringList>
#include <QUiLoader>

#include <optional>

namespace VUVUre {

/// Empties the application's library paths until restore() or the end of its life.
///
/// Qt's form loader loads every Designer plug-in on those paths as it is made, and some of them bring a web engine of
/// their own into the process. The toolkit's factory makes every widget that a form names, so the loader needs none.
class LibraryPathsAside
{
public:
    Q_DISABLE_COPY_MOVE(LibraryPathsAside)

protected:
    LibraryPathsAside();
    ~LibraryPathsAside();

    void restore();

private:
    std::optional<QStringList> m_paths;
};

/// Qt's form loader, making toolkit controls in place of bare widgets and registering them with a dialog.
class ZqQUiLoader : private LibraryPathsAside, public QUiLoader
{
public:
    explicit ZqQUiLoader(Dialog::impl* owner);

    /// The dialog's own window for the form's QDialog; null, which skips the element, for a class that is no control.
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override;

private:
    Dialog::impl* owner_;
    bool m_expectsRoot = true;
};

} // namespace VUVUre
