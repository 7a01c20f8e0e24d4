#pragma once

#include "toolkit/controls/buttons/button.h"
#include "toolkit/core/control_link.h"

#include <QPushButton>

namespace VUVUre {

/// The widget of a Button: a QPushButton that paints a menu arrow and a link's underline, and keeps its corners and
/// its icon in step with its size.
class ButtonQt : public QPushButton, public ControlLink<Button>
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintMenuArrow(const QColor& color);
    void paintUnderline();
};

/// Sets the icon size for a picture. One that is too large for the button is taken to be made for a dense screen.
void fitIconSize(QPushButton& button, QSize pictureSize);

} // namespace VUVUre
