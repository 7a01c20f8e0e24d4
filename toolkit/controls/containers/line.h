#pragma once

#include "toolkit/core/control.h"

#include <memory>

namespace VUVUre {

/// A horizontal or vertical separator. Forms call it "Line".
class Line : public BaseGUIObject
{
public:
    class impl;

    Line();

    /// 0xRRGGBB; an alpha byte is ignored.
    void SetLineColor(unsigned int color);

    /// The widget, or null when it is gone.
    QWidget* GetWndPtr() const;

    /// Places the widget under `parent`, which is not recorded as the parent window.
    bool Create(QWidget* parent) override;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
