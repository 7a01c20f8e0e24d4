#pragma once

#include "toolkit/core/control.h"

#include <memory>

namespace VUVUre {

/// A plain panel, such as a page of a TabView or a StackedDialog. Forms call it "QWidget".
class ChildDialog : public BaseGUIObject
{
public:
    class impl;

    ChildDialog();

    virtual void SetVisible(bool show);

    /// 0xRRGGBB; an alpha byte is ignored.
    void SetBackgroundColor(int rgb);
    /// What was set last, also once the widget is gone; -1 until then.
    int BackgroundColor() const;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
