#pragma once

#include "toolkit/core/control.h"

#include <memory>

namespace VUVUre {

/// Scrolls the content that the form puts into it. Forms call it "QScrollArea".
class ScrollArea : public BaseGUIObject
{
public:
    class impl;

    ScrollArea();

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
