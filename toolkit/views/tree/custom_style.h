#pragma once

#include <QProxyStyle>

namespace VUVUre {

/// The style of a TreeView: it draws the expanders, and cuts a selected item's highlight back to its content.
class CustomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    enum Flag {
        ExpanderBox = 1,   ///< A boxed plus or minus in place of the triangle.
        ExpanderLines = 2, ///< With ExpanderBox: the common style's boxes and lines.
        NoExpander = 4,
        InactiveSelectionHighlight = 8, ///< A selected row keeps its branch area highlighted in an inactive window.
    };

    /// The style belongs to `view`, which may outlive its control.
    explicit CustomStyle(QWidget* view);

    void setFlag(Flag flag, bool on) { m_flags.setFlag(flag, on); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    void drawBranch(const QStyleOption& option, QPainter& painter, const QWidget& view, bool selectsRows) const;
    /// The last pixel column that the highlight of a selected item covers.
    int contentRight(const QStyleOption& option, const QWidget& view, int iconWidth) const;

    QFlags<Flag> m_flags{ExpanderLines, InactiveSelectionHighlight};
};

} // namespace VUVUre
