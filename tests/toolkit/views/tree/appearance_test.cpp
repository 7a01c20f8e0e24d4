/*
 * Checks how a tree measures and draws itself: which zone of a row a point hits, how wide the
 * column and how high the rows become, how tooltips break, and what highlight, expanders, colours
 * and fonts look like. The fixture tests fill the tree from an outline such as "P(A(A1) B)", where
 * brackets hold children, look items up by their text, change a setting and read geometry, text or
 * pixels back. Settings pile up within a test, so the order of its steps matters. The last test
 * fills the trees of a gallery form and saves a picture of them.
 */
#include "tests/support/pictures.h"
#include "tests/toolkit/views/tree/tree_fixture.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace VUVUre {
namespace {

using testing::HasSubstr;
using TreeLook = test::TreeFixture;

// Must stay wider than the fixture's view, because the overflow and word wrap tests rest on that.
const std::wstring kLongText = L"A text that is a good deal too long to fit into one line of a narrow tree";

// Gives the index of the picture, which entries can refer to. A null item only registers the
// picture, without showing it anywhere.
int addSquare(TreeView& tree, QStandardItem* item, const QColor& color = Qt::red)
{
    const QByteArray png = test::pictureFile({16, 16}, color);
    return tree.AddPicture(item, test::bytesOf(png), png.size(), ImageTypes::Png, 16, {});
}

TEST_F(TreeLook, HitTestTellsTheZonesOfARow)
{
    // A has a child and B has none, so the same spot in the indent is an expander for A and plain
    // indent for B.
    fill("P(A(A1) B)");
    // The zones start at 0 for every call, and comparing with a single flag also shows that no
    // second zone is reported along with it.
    const auto zonesAt = [this](const QPoint& point) {
        unsigned int zones = 0;
        tree->HitTest(fromQt(point), &zones);
        return zones;
    };
    addSquare(*tree, item("A"));
    // The caller may pass null when it wants the item alone.
    EXPECT_EQ(tree->HitTest(fromQt(label("B")), nullptr), item("B"));
    EXPECT_EQ(zonesAt(emptySpace()), TreeView::HitNowhere);
    EXPECT_EQ(zonesAt(label("A")), TreeView::HitLabel);
    EXPECT_EQ(zonesAt({0, label("A").y()}), TreeView::HitIndent);
    EXPECT_EQ(zonesAt(expander("A")), TreeView::HitExpander);
    EXPECT_EQ(zonesAt(expander("B")), TreeView::HitIndent);
    // Without check boxes the picture starts where the box would be, so 4 pixels further right is
    // inside the 16 pixel square. Once boxes are on, the picture moves right and is hit at 22
    // pixels instead.
    EXPECT_EQ(zonesAt(box("A") + QPoint(4, 0)), TreeView::HitPicture);

    // The first argument names the styles to remove, the second those to add, so this one call
    // swaps the expanders for check boxes.
    tree->SetStyle(TreeView::StyleHasButtons, TreeView::StyleCheckBoxes);
    EXPECT_EQ(zonesAt(expander("A")), TreeView::HitIndent);
    EXPECT_EQ(zonesAt(box("A")), TreeView::HitCheckBox);
    EXPECT_EQ(zonesAt(box("A") + QPoint(22, 0)), TreeView::HitPicture);
}

TEST_F(TreeLook, ColumnFollowsTheWidestVisibleItem)
{
    fill("A(A1)");
    // Measured on A, whose own text is short: its rectangle passes the edge of the view only
    // because it spans the whole column, which the widest item sets.
    const auto overflows = [this] { return tree->GetItemRect(item("A"), false).right > view->width(); };
    QStandardItem* wide = tree->AddSubItem(kLongText, {}, item("A"));
    EXPECT_TRUE(overflows());
    tree->SetExpanded(item("A"), false);
    EXPECT_FALSE(overflows());
    tree->SetExpanded(item("A"), true);
    // The column of the view may catch up later, hence the wait. GetItemRect gets no such wait and
    // has to be right at once.
    EXPECT_TRUE(test::waitUntil([this] { return view->columnWidth(0) > view->width(); }));
    tree->SetItemText(wide, L"short");
    EXPECT_FALSE(overflows());

    // The entry lands at the top level after A, which is how NextSibling finds it again for the
    // removal.
    tree->AddItems({{kLongText, any(), -1}});
    EXPECT_TRUE(overflows());
    tree->RemoveItem(tree->NextSibling(item("A")));
    EXPECT_FALSE(overflows());
}

TEST_F(TreeLook, WrappedRowsGrowEachByItself)
{
    fill("A");
    const auto height = [this](QStandardItem* of) { return toQt(tree->GetItemRect(of, false)).height(); };
    const int line = height(item("A"));
    QStandardItem* before = tree->AddItem(kLongText, {});
    QStandardItem* lines = tree->AddItem(L"1\n2\n3\n4\u20285\u20286\u20287\u20288", {});
    // Taken before wrapping is on, as the height that the text needs for its own lines. Wrapping
    // must not cut it.
    const int drawnHeight = view->sizeHintForIndex(lines->index()).height();
    tree->EnableWordWrapText(true);
    EXPECT_GE(height(lines), drawnHeight);
    // One and a half lines tell one line from two: with a line of 20 the limit is 30, which a
    // single line stays below and two lines of 40 exceed.
    EXPECT_GT(height(before), 3 * line / 2);
    EXPECT_LT(height(item("A")), 3 * line / 2);
    EXPECT_LT(tree->GetItemRect(before, false).right, view->width());

    // Deep down and out of sight, where much less room is left.
    QStandardItem* deep = before;
    for (int level = 0; level < 7; ++level)
        deep = tree->AddSubItem(L"level", {}, deep);
    tree->AddSubItems({{kLongText, any(), -1}}, deep);
    // Brings the deep row into sight. It holds the same text as `before`, so only the narrower
    // space can make it higher.
    view->expandAll();
    EXPECT_GT(height(tree->GetFirstChild(deep)), height(before));

    // Gives A the text and the depth of `before`, so both must come out equally high. The item no
    // longer answers to the name A, hence GetRootItem below.
    tree->SetItemText(item("A"), kLongText);
    EXPECT_EQ(height(tree->GetRootItem()), height(before));
    tree->EnableWordWrapText(false);
    EXPECT_EQ(height(before), line);
}

TEST_F(TreeLook, ToolTipIsThatOfTheRowUnderTheMouseAndRewrapsCleanly)
{
    fill("A B C");
    tree->SetItemTooltip(item("A"), kLongText);
    tree->SetItemTooltip(item("B"), L"<b>B</b>");
    EXPECT_FALSE(hover(label("C")));
    EXPECT_FALSE(hover(expander("B")));
    ASSERT_TRUE(hover(label("B")));
    // With white-space:pre Qt breaks no lines by itself, so a tip breaks only where the tree has
    // put a <br>.
    EXPECT_EQ(QToolTip::text(), "<div style = 'white-space:pre'><b>B</b></div>");

    const auto tipAt = [this](int width) {
        tree->SetItemToolTipMaxWidth(width);
        return QString::fromStdWString(tree->GetItemToolTip(item("A")));
    };
    // A width of 50 leaves the text unbroken although the larger 200 breaks it, so 50 does not act
    // as a very narrow limit.
    const QString oneLine = tipAt(50);
    EXPECT_FALSE(oneLine.contains("<br>"));
    // The break comes after the space and does not replace it. That is why taking the breaks out
    // again restores the text exactly.
    EXPECT_TRUE(tipAt(200).contains(" <br>"));
    const QString narrow = tipAt(51);
    EXPECT_EQ(QString(narrow).remove("<br>"), oneLine);
    // Compares what a reader would see, as the markup around equal lines may differ.
    const auto shown = [](const QString& tip) { return QTextDocumentFragment::fromHtml(tip).toPlainText(); };
    EXPECT_EQ(shown(tipAt(32766)), shown(narrow)) << "widening keeps the lines broken before";

    // An empty text takes the tooltip away.
    tree->SetItemTooltip(item("B"), L"");
    EXPECT_FALSE(hover(label("B")));
}

TEST_F(TreeLook, NarrowingATipBreaksItAgainAndShowsNoEmptyLine)
{
    fill("A");
    const QString text = "one two three four five six seven eight nine ten";
    // Splits at newlines and at U+2028, so a break counts whichever of the two it becomes in plain
    // text.
    const auto linesAt = [&](int width) {
        tree->SetItemToolTipMaxWidth(width);
        const QString tip = QString::fromStdWString(tree->GetItemToolTip(item("A")));
        return QTextDocumentFragment::fromHtml(tip).toPlainText().split(QRegularExpression("[\\n\\x{2028}]"));
    };
    // The width comes before the text here, so the tip is first broken for 100 and has to be
    // broken anew for 60.
    tree->SetItemToolTipMaxWidth(100);
    tree->SetItemTooltip(item("A"), text.toStdWString());

    const QStringList wide = linesAt(100);
    const QStringList narrow = linesAt(60);
    EXPECT_GT(narrow.size(), wide.size());
    for (const QString& line : narrow)
        EXPECT_FALSE(line.trimmed().isEmpty()) << narrow.join('|').toStdString();
    // Joining and simplifying evens out the spaces at the breaks, so this shows that no word was
    // lost, doubled or cut.
    EXPECT_EQ(narrow.join(' ').simplified(), text);
    EXPECT_EQ(linesAt(200), narrow);
}

TEST_F(TreeLook, HighlightEndsAfterTheTextUnlessWholeRowsAreSelected)
{
    fill("P(A)");
    // The background has no blue and the selection is pure blue, so a threshold of 128 on that
    // channel tells them apart. White text on the selection counts as highlighted too.
    tree->SetBackgroundColor(0xFFFF00);
    tree->SetSelectionColors(0xFFFFFF, 0x0000FF);
    click(label("A"));
    const auto isHighlighted = [this](const QPoint& point) { return picture().pixelColor(point).blue() > 128; };
    // One pixel into the item, ahead of the text. The point that label() gives lies beyond the one
    // letter, where the highlight must have ended.
    const QPoint start(view->visualRect(index("A")).left() + 1, label("A").y());
    EXPECT_TRUE(isHighlighted(start));
    EXPECT_FALSE(isHighlighted(label("A")));
    EXPECT_FALSE(isHighlighted(expander("A")));

    tree->SetStyle(0, TreeView::StyleFullRowSelect);
    EXPECT_TRUE(isHighlighted(label("A")));
    EXPECT_TRUE(isHighlighted(expander("A")));
    // Although -1 has every bit set, it does not remove full row selection.
    tree->SetStyle(-1, 0);
    EXPECT_TRUE(isHighlighted(label("A")));
    // A style that is both removed and added ends up removed.
    tree->SetStyle(TreeView::StyleFullRowSelect, TreeView::StyleFullRowSelect);
    EXPECT_FALSE(isHighlighted(label("A")));
}

TEST_F(TreeLook, EachExpanderStyleLooksDifferentOpenAndClosed)
{
    fill("A(A1) B");
    // Cuts out the strip left of the item, where the expander is drawn. A and B are on one level,
    // so their strips are equally large and can be compared.
    const auto branch = [this](const char* name) {
        const QRect row = view->visualRect(index(name));
        return picture().copy(0, row.top(), row.left(), row.height());
    };
    // B has no children, so its strip is the look of a row without an expander.
    std::vector<QImage> seen{branch("B")};
    // The styles build on each other: as they stand, then with box buttons, then with box buttons
    // but no lines. Three styles, closed and open, give six pictures, each of which must differ
    // from those before it and from that of B.
    for (const auto& [remove, add] :
         {std::pair<int, int>(0, 0), {0, TreeView::StyleBoxButtons}, {TreeView::StyleHasLines, 0}}) {
        tree->SetStyle(remove, add);
        for (const bool open : {false, true}) {
            tree->SetExpanded(item("A"), open);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), branch("A")), 0) << remove << ' ' << add << ' ' << open;
            seen.push_back(branch("A"));
        }
    }
    tree->SetStyle(TreeView::StyleHasButtons, 0);
    EXPECT_EQ(branch("A"), seen.front());
}

TEST_F(TreeLook, ItemsWithAColourOrFontOfTheirOwnFollowOnlyOnRequest)
{
    fill("A B");
    tree->SetItemTextColor(item("A"), 0x00FF00);
    // With false, items that have a colour of their own keep it, so A stays 0x00FF00 and only B
    // turns 0xFF0000. With true, A follows as well.
    tree->SetTextColor(0xFF0000, false);
    EXPECT_EQ(tree->GetItemTextColor(item("A")), 0x00FF00);
    EXPECT_EQ(tree->GetItemTextColor(item("B")), 0xFF0000);
    tree->SetTextColor(0x0000FF, true);
    EXPECT_EQ(tree->GetItemTextColor(item("A")), 0x0000FF);

    FontData italic;
    italic.italic = 1;
    tree->SetItemFont(item("A"), italic);
    tree->SetItemBold(item("A"), true);
    FontData large;
    large.pointSize = 24;
    tree->SetFont(large, false);
    EXPECT_NEAR(tree->GetItemFont(item("B")).pointSize, 24, 0.5);
    EXPECT_LT(tree->GetItemFont(item("A")).pointSize, 20);
    // A takes over the size but stays italic and bold: what `large` leaves unset does not wipe out
    // what the item has.
    tree->SetFont(large, true);
    EXPECT_EQ(tree->GetItemFont(item("A")).pointSize, 24);
    EXPECT_EQ(tree->GetItemFont(item("A")).italic, 1);
    EXPECT_TRUE(tree->IsItemBold(item("A")));
    EXPECT_FALSE(tree->IsItemBold(item("B")));
}

TEST_F(TreeLook, RulesPileUpUntilTheSelectionIsShownAlways)
{
    fill("A");
    tree->SetItemHeight(40);
    // A height of 0 does not undo the 40 set before.
    tree->SetItemHeight(0);
    tree->SetStyle(TreeView::StyleShowSelAlways, 0);
    test::flushEvents();
    EXPECT_EQ(tree->GetItemHeight(), 40);
    EXPECT_EQ(view->visualRect(index("A")).height(), 40);
    EXPECT_THAT(view->styleSheet().toStdString(), HasSubstr(":!active"));
    // Empties the whole style sheet, not just the rule for inactive windows.
    tree->SetStyle(0, TreeView::StyleShowSelAlways);
    EXPECT_EQ(view->styleSheet(), "");
}

// Leaves the first chapter open with its first child selected. The two squares differ in colour
// and so in bytes; equal bytes would share one index.
void fillWithChapters(TreeView& tree)
{
    const int folder = addSquare(tree, nullptr, QColor(0xE8B04A));
    const int page = addSquare(tree, nullptr, QColor(0x7FA8D8));
    tree.AddItems({{L"Introduction", any(), folder}, {L"Results", any(), folder}, {L"Index", any(), page}});
    QStandardItem* first = tree.GetRootItem();
    for (QStandardItem* chapter : {first, tree.NextSibling(first)})
        tree.AddSubItems({{L"Purpose", any(), page}, {L"Method", any(), page}}, chapter);
    tree.SetExpanded(first, true);
    tree.SelectItem(tree.GetFirstChild(first), true);
}

// Mostly makes a picture to look at. The one check is that a label editor opens, and it is still
// open when the picture is taken.
TEST(Gallery, TreesInEveryStyle)
{
    test::Form form = test::Form::fromGallery("trees");
    const auto tree = [&form](const char* name) { return form.control<TreeView>(name); };
    for (const char* name : {"plain", "boxes", "lines", "checks", "wrapped"}) {
        fillWithChapters(*tree(name));
        tree(name)->SetHeaderLabel(QString(name).toStdWString());
    }
    tree("boxes")->SetStyle(TreeView::StyleHasLines, TreeView::StyleBoxButtons | TreeView::StyleFullRowSelect);
    tree("lines")->SetStyle(0, TreeView::StyleBoxButtons);
    tree("lines")->SetItemBold(tree("lines")->GetRootItem(), true);
    tree("lines")->SetItemTextColor(tree("lines")->GetRootItem(), 0xB03020);
    tree("checks")->SetCheckMode(TreeView::CheckModeCheckBoxes);
    tree("checks")->SetCheck(tree("checks")->CurrentItem(), true);

    const auto nodes = tree("virtual");
    nodes->SetHeaderVisible(false);
    nodes->SetVirtualMode(true);
    VirtTreeItem* results = nodes->AddVirtualTreeItem(L"Search results", nullptr, {});
    // Both ends count: in "the word in bold" characters 4 to 7 are "word", and in "another word"
    // they are 8 to 11.
    nodes->SetBoldTextPosition(nodes->AddVirtualTreeItem(L"the word in bold", results, {}), 4, 7);
    nodes->SetBoldTextPosition(nodes->AddVirtualTreeItem(L"another word", results, {}), 8, 11);
    nodes->EnableVirtualItemCheckboxes(true);
    nodes->SetExpanded(results, true);
    nodes->SetCurrentVirtualItem(nodes->GetChildItem(results, 0));

    form.show();
    tree("wrapped")->EnableWordWrapText(true);
    tree("wrapped")->AddItem(kLongText, {});
    EXPECT_NE(tree("plain")->EditLabel(tree("plain")->GetRootItem()), nullptr);
    form.savePicture("trees_filled");
}

} // namespace
} // namespace VUVUre
