/*
 * Makes the small widgets and layouts that the host shares; labels and the close button carry an
 * object name by which a style sheet can pick them.
 */
#include "devhost/ui/widgets.h"

#include "devhost/ui/icons.h"

#include <QEvent>
#include <QToolBar>

namespace devhost {
namespace {

class StyledToolBar : public QToolBar
{
protected:
    bool event(QEvent* event) override
    {
        const bool handled = QToolBar::event(event);
        // A tool bar reads its margins when it is made, which is before the window's style sheet reaches it.
        if (event->type() == QEvent::Polish) {
            // Sent straight to changeEvent(), where QToolBar works out its margins and spacing
            // again.
            QEvent change(QEvent::StyleChange);
            changeEvent(&change);
        }
        return handled;
    }
};

} // namespace

QBoxLayout* tightLayout(QBoxLayout::Direction direction, QWidget* owner)
{
    auto* layout = new QBoxLayout(direction, owner);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

QLabel* styledLabel(const char* look, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(look);
    // Left to itself, QLabel guesses the format and may show a text with tags as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QToolBar* styledToolBar()
{
    return new StyledToolBar;
}

QToolButton* closeButton()
{
    auto* button = new QToolButton;
    button->setObjectName("closeButton");
    button->setIcon(icon("close"));
    button->setToolTip("Close");
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace devhost
