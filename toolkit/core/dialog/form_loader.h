#pragma once

#include "toolkit/core/dialog.h"

#include <QString>
#include <QUiLoader>

namespace VUVUre {

/// Qt's form loader, making toolkit controls in place of bare widgets and registering them with a dialog.
class ZqQUiLoader : public QUiLoader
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
