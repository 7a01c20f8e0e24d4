/// \file
/// Style flags, colours and fonts. Colours and the row height are rules appended to the widget's style sheet.

#include "toolkit/core/fonts.h"
#include "toolkit/views/tree/tree_impl.h"

#include <algorithm>

namespace VUVUre {
namespace {

// QColor::rgb() sets the alpha byte, so opaque red is 0xFFFF0000, a negative int. Masked, it is
// 0xFF0000 again, the form in which callers pass colours and which GetTextColor() can tell from an
// unset, negative one.
constexpr QRgb kRgbMask = 0xFFFFFF;

/// The order matters: StyleHasButtons applies the check mode again.
constexpr TreeView::StyleFlag kStyleFlags[] = {TreeView::StyleCheckBoxes,    TreeView::StyleHasButtons,
                                               TreeView::StyleShowSelAlways, TreeView::StyleFullRowSelect,
                                               TreeView::StyleBoxButtons,    TreeView::StyleHasLines};

// Qt ignores the top byte here and makes the colour opaque. A negative number therefore gives a
// valid colour too, -1 giving white, so callers for whom it means something else must test for it
// first.
QColor toColor(int color)
{
    return {static_cast<QRgb>(color)};
}

int fromColor(const QColor& color)
{
    return color.isValid() ? static_cast<int>(color.rgb() & kRgbMask) : TreeView::kNoColor;
}

QFont fontFrom(const FontData& current, FontData changes)
{
    // Any value below kUnchanged is raised to it, and so leaves that attribute alone. `changes` is
    // a copy; the caller's data stays as it was.
    for (int* field : {&changes.bold, &changes.italic, &changes.underline})
        *field = std::max(*field, FontData::kUnchanged);
    return mergedFont(mergedFont(QFont(), current), changes);
}

void applyStyleFlag(TreeView& control, TreeView::impl& tree, TreeView::StyleFlag flag, bool on)
{
    TreeViewQt& view = *tree.widget();
    const auto setCustomFlag = [&](CustomStyle::Flag custom, bool set) {
        tree.customStyle->setFlag(custom, set);
        // Changing a flag tells Qt nothing. Setting the same style again makes it polish the view
        // anew.
        view.setStyle(tree.customStyle);
    };

    switch (flag) {
    case TreeView::StyleCheckBoxes:
        control.SetCheckMode(on ? TreeView::CheckModeCheckBoxes : TreeView::CheckModeNone);
        break;
    case TreeView::StyleHasButtons:
        setCustomFlag(CustomStyle::NoExpander, !on);
        // When one SetStyle() call adds both flags, StyleCheckBoxes has already stored the new
        // mode, and this repeats that one rather than the old.
        if (on)
            control.SetCheckMode(tree.checkMode);
        tree.expandersShown = on;
        break;
    case TreeView::StyleShowSelAlways:
        setCustomFlag(CustomStyle::InactiveSelectionHighlight, on);
        // The transparent rule can't be taken out singly, so the sheet goes back to the initial
        // one, without the rules appended since.
        if (on)
            view.setStyleSheet(tree.initialStyleSheet);
        else
            tree.appendStyleRule("QTreeView::item:!active { background-color: transparent; }");
        break;
    case TreeView::StyleFullRowSelect:
        // CustomStyle reads this behaviour as well: with SelectItems it ends the highlight at the
        // item's content, with SelectRows it carries it into the branch area.
        view.setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        break;
    case TreeView::StyleBoxButtons:
        setCustomFlag(CustomStyle::ExpanderBox, on);
        break;
    case TreeView::StyleHasLines:
        setCustomFlag(CustomStyle::ExpanderLines, on);
        break;
    }
}

} // namespace

// Of two rules alike in weight the later one wins in a Qt style sheet, so a new value needs no
// removal of the old: after heights 20 and 24 both rules are there, and 24 holds.
void TreeView::impl::appendStyleRule(const QString& rule)
{
    if (TreeViewQt* view = widget())
        view->setStyleSheet(view->styleSheet() + rule);
}

FontData TreeView::impl::GetFont() const
{
    return standardView() ? resolvedFontData(widget()->font()) : FontData();
}

void TreeView::SetStyle(int remove, int add)
{
    TreeViewQt* view = d->standardView();
    if (!view)
        return;

    // Additions come first, so a flag given in both `add` and `remove` ends up off.
    for (const auto& [flags, on] : {std::pair(add, true), std::pair(remove, false)}) {
        for (const StyleFlag flag : kStyleFlags) {
            // A negative number counts as no flags; -1 has all its bits set and would otherwise
            // match each of them.
            if (flags > 0 && (flags & flag))
                applyStyleFlag(*this, *d.shared(), flag, on);
        }
    }
    view->viewport()->update();
}

void TreeView::SetBackgroundColor(RGBColor color)
{
    d->appendStyleRule(QString("QTreeView{background-color:%1;}").arg(QColor(color).name()));
}

void TreeView::SetTextColor(int color, bool toItems)
{
    d->textColor = color;
    d->appendStyleRule(QString("QTreeView{color:%1;}").arg(toColor(color).name()));
    if (!toItems)
        return;
    // Items in this set have a foreground of their own, which wins over the style sheet's colour,
    // so each must be set again. The loop runs over a copy because SetItemTextColor() inserts into
    // colorItems.
    for (QStandardItem* item : std::unordered_set(d->colorItems))
        SetItemTextColor(item, color);
}

int TreeView::GetTextColor() const
{
    const TreeViewQt* view = d->widget();
    if (!view)
        return kNoColor;
    return d->textColor >= 0 ? d->textColor : fromColor(view->palette().color(QPalette::Text));
}

void TreeView::SetSelectionColors(int textColor, int backgroundColor)
{
    // The test comes before toColor(), which would turn a negative number into a real colour.
    const QString background = backgroundColor < 0 ? "transparent" : toColor(backgroundColor).name();
    d->appendStyleRule(QString("QTreeView{selection-background-color: %1; selection-color:%2;}")
                           .arg(background, toColor(textColor).name()));
}

void TreeView::SetItemHeight(int height)
{
    if (height < 1)
        return;
    d->itemHeight = height;
    d->appendStyleRule(QString("QTreeView::item { height: %1px }").arg(height));
}

int TreeView::GetItemHeight() const
{
    const TreeViewQt* view = d->widget();
    if (!view)
        return 0;
    // A negative height means not yet known. The first row is measured once and the result kept;
    // in an empty tree Qt answers -1, so the next call measures again.
    if (d->itemHeight < 0)
        d->itemHeight = view->sizeHintForRow(0);
    return d->itemHeight;
}

void TreeView::SetFont(const FontData& font, bool toItems)
{
    TreeViewQt* view = d->standardView();
    if (!view)
        return;

    view->setFont(fontFrom(GetFont(), font));
    if (toItems) {
        for (QStandardItem* item : std::unordered_set(d->fontItems))
            SetItemFont(item, font);
    }
    if (view->wordWrap())
        d->UpdateWrappedTextSizeHint(false);
}

FontData TreeView::GetFont() const
{
    return d->GetFont();
}

void TreeView::SetItemFont(QStandardItem* item, const FontData& font)
{
    if (!d->holds(item))
        return;
    // The changes go on top of the item's own font or, if it has none, the tree's. The item then
    // keeps the merged font, and a later SetFont() reaches it only with `toItems`.
    item->setFont(fontFrom(GetItemFont(item), font));
    d->SetWrappedTextSizeHint(item, false);
    d->fontItems.insert(item);
}

FontData TreeView::GetItemFont(QStandardItem* item) const
{
    if (!d->holds(item))
        return {};
    return hasOwnFont(*item) ? requestedFontData(item->font()) : GetFont();
}

// Sets just this attribute; when drawing, Qt fills in what the item's font leaves open from the
// view's font. The item doesn't join fontItems here.
void TreeView::SetItemBold(QStandardItem* item, bool bold)
{
    if (!d->holds(item))
        return;
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
}

bool TreeView::IsItemBold(QStandardItem* item) const
{
    return d->holds(item) && item->font().bold();
}

void TreeView::SetItemTextColor(QStandardItem* item, int color)
{
    if (!d->holds(item))
        return;
    item->setData(toColor(color), Qt::ForegroundRole);
    d->colorItems.insert(item);
}

int TreeView::GetItemTextColor(QStandardItem* item) const
{
    if (!d->holds(item))
        return kNoColor;
    // An item without a colour yields an invalid QColor, and the tree's colour is then the answer.
    const auto color = item->data(Qt::ForegroundRole).value<QColor>();
    return color.isValid() ? fromColor(color) : GetTextColor();
}

} // namespace VUVUre
