#pragma once

#include "toolkit/controls/links/hyper_link_element.h"
#include "toolkit/core/control_link.h"

#include <QLabel>

namespace VUVUre {

/// The widget of a HyperLinkElement. It builds its markup from the control's state as events arrive.
class HyperLinkElementQt : public QLabel, public ControlLink<HyperLinkElement>
{
    Q_OBJECT

public:
    ~HyperLinkElementQt() override;

    /// Builds the markup anew in the next paint, and asks for that paint at once.
    void refresh();

    /// Shows the control's text in the colour: as an anchor, or as plain text that cannot be clicked.
    void SetTextColor(RGBColor color, bool underline);

protected:
    bool event(QEvent* event) override;

private:
    void showState(const HyperLinkElement& control);

    /// Whether the mouse is over any link. A link that is refreshed meanwhile takes its hover colour too.
    static inline bool mouse_over = false;

    QString m_markup;
    bool m_refresh = false;
};

} // namespace VUVUre
