#include "devhost/ui/widgets.h"

#include "devhost/ui/icons.h"

namespace devhost {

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
    label->setTextFormat(Qt::PlainText);
    return label;
}

QToolButton* closeButton()
{
    auto* button = new QToolButton;
    button->setObjectName("closeButton");
    button->setIcon(icon("close"));
    button->setToolTip("Close");
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace devhost
