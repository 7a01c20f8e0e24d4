#pragma once

#include "toolkit/core/control.h"

#include <QImage>

#include <memory>

namespace VUVUre {

/// A pad on which the user draws strokes with any mouse button. Forms call it "DrawElement".
class DrawElement : public BaseGUIObject
{
public:
    class impl;

    /// Kept for the application; the pad never emits it.
    Signal<> Changed;

    DrawElement();

    /// The strokes on white, without background picture and border, at the pad's size. Null until one is finished.
    std::unique_ptr<QImage> GetImage() const;
    /// Removes the strokes and the background picture.
    void ResetImage();
    /// Shows a copy of the picture behind the strokes, with its corner at the point. Null changes nothing.
    void DrawImage(const QImage* image, int x, int y);

    void SetBorder(bool border);
    bool IsSetBorder() const;

    /// The colour of the strokes that are started from now on. Strokes are always opaque.
    void SetLineColor(RGBColor color);
    RGBColor GetLineColor() const;
    /// Colours the strokes that are there, and no later ones.
    void UpdateLinesColor(RGBColor color);

    /// Places the widget under `parent`, which is not recorded as the parent window.
    bool Create(QWidget* parent) override;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
