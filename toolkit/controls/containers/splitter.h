#pragma once

#include "toolkit/core/control.h"

#include <list>
#include <memory>
#include <vector>

namespace VUVUre {

/// Panes with handles between them that the user drags. Forms call it "QSplitter".
class Splitter : public BaseGUIObject
{
public:
    class impl;

    Splitter();

    /// Whether the panes follow the handle while it is dragged.
    void SetDynamicResizing(bool dynamic);
    bool DynamicResizing() const;

    /// An empty list changes nothing.
    void SetSizes(const std::list<int>& sizes);
    void SetHandleWidth(int width);

    // The panes come from the form and are not tracked: the first changes nothing, and the second answers none.
    void AddView(BaseGUIObject* view);
    std::vector<BaseGUIObject*> GetViews() const;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
