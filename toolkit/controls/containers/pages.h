#pragma once

#include "toolkit/core/base_impl_qt.h"

#include <QWidget>

namespace VUVUre {

/// EnablePage() of the controls that have pages. A null page is left alone.
inline void enablePage(QWidget* page, bool enable, bool recursive)
{
    if (!page)
        return;
    if (recursive)
        BaseImplQt::setEnable(page, enable);
    else
        page->setEnabled(enable);
}

} // namespace VUVUre
