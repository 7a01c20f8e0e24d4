/*
 * Checks the items of a tree: adding, inserting, removing, navigating, sorting, and the data and
 * pictures attached to them. Most tests fill the tree from an outline, make a change and compare
 * outline() with the expected text; signals are read through signalled(), which empties the log.
 * Shared pointers serve as item data so that their use count shows whether the tree has let go of
 * a value. Other tests hand over marker pointers, remove the widgets or destroy the control during
 * a click, and check that the rest holds up.
 */
#include "tests/support/files.h"
#include "tests/support/pictures.h"
#include "tests/toolkit/views/tree/tree_fixture.h"
#include "toolkit/core/exception.h"

#include <QHeaderView>

namespace VUVUre {
namespace {

using TreeItems = test::TreeFixture;
using TreePictures = test::TreeFixture;

// The first entry carries data, the second an empty any, which must leave the item without data.
// The -1 means no picture.
const TreeView::Entries kTwoEntries = {{L"x", 1, -1}, {L"y", any(), -1}};

TEST_F(TreeItems, AddingFollowsTheCurrentItem)
{
    // A null parent stands for the current item. There is none yet, so nothing is added.
    EXPECT_EQ(tree->AddSubItem(L"orphan", {}, nullptr), nullptr);
    fill("A(A1) B");
    tree->AddItem(L"C", {});
    tree->SetCurrentItem(item("A1"));
    // The entries become siblings of the current A1, at the end of A. With nothing current, as for
    // C and D, new items go to the top level.
    EXPECT_EQ(tree->AddItems(kTwoEntries), 2);
    // Now null does find a current item, A1, and z becomes its child.
    tree->AddSubItem(L"z", {}, nullptr);
    tree->SetCurrentItem(nullptr);
    EXPECT_EQ(tree->CurrentItem(), nullptr);
    tree->AddItem(L"D", {});

    EXPECT_EQ(outline(), "A(A1(z) x y) B C D");
    EXPECT_EQ(tree->Count(), 8);
    EXPECT_EQ(tree->ChildCount(nullptr, false), 4);
    EXPECT_EQ(tree->ChildCount(item("A"), true), 4);
    EXPECT_EQ(any_cast<int>(tree->GetItemData(item("x"))), 1);
    EXPECT_TRUE(tree->GetItemData(item("y")).empty());
}

TEST_F(TreeItems, HeaderIsBlankUntilAllItemsAreRemoved)
{
    const auto caption = [this] { return view->model()->headerData(0, Qt::Horizontal).toString(); };
    EXPECT_EQ(caption(), "");
    tree->AddItem(L"A", {});
    EXPECT_EQ(caption(), "");

    tree->RemoveAllItems(false);
    tree->AddItem(L"B", {});
    EXPECT_EQ(caption(), "1") << "the labels go with the items, and Qt numbers the column";
}

TEST_F(TreeItems, InsertingTakesItemsAndMarkers)
{
    // Turns the names of the table into pointers: an empty name into null, three names into
    // markers, and others into items. It must run after fill(), which creates the items.
    const auto place = [this](const QString& name) {
        const QMap<QString, QStandardItem*> markers = {
            {"", nullptr}, {"root", TreeItemRoot}, {"first", TreeItemFirst}, {"last", TreeItemLast}};
        return markers.contains(name) ? markers[name] : item(name);
    };
    // A null parent means the top level, and without an "after" the entries go to the front. An
    // "after" that is no child of the parent puts them at the end of the top level, as with A1,
    // but is refused below a real parent, as with B and A2. Last is a place and no parent, so it
    // is refused as one.
    const struct {
        const char *parent, *after, *expected;
    } cases[] = {
        {"", "", "x y A(A1 A2) B"},      {"root", "first", "x y A(A1 A2) B"}, {"", "root", "A(A1 A2) B x y"},
        {"", "A", "A(A1 A2) x y B"},     {"", "A1", "A(A1 A2) B x y"},        {"A", "A1", "A(A1 x y A2) B"},
        {"A", "last", "A(A1 A2 x y) B"}, {"last", "", "A(A1 A2) B"},          {"B", "A2", "A(A1 A2) B"},
    };
    for (const auto& [parent, after, expected] : cases) {
        fill("A(A1 A2) B");
        const int made = tree->InsertItems(kTwoEntries, place(parent), place(after));
        EXPECT_EQ(outline(), expected) << parent << ", " << after;
        // The filled outline has 4 items, so this holds for refused calls too, which must give 0.
        EXPECT_EQ(made, tree->Count() - 4);
    }
}

TEST_F(TreeItems, SingleRootRefusesASecondTopLevelItem)
{
    tree->SetSingleRoot(true);
    // B is already refused here, which is why the outline at the end has only A.
    fill("A B");
    EXPECT_EQ(tree->AddItems(kTwoEntries), 0);
    EXPECT_EQ(tree->AddSubItems(kTwoEntries, item("A")), 2);
    EXPECT_EQ(outline(), "A(x y)");
}

TEST_F(TreeItems, DataIsReplacedAndRemovedButNeverEmptied)
{
    fill("A");
    // Empty data is refused and the old value stays, which is the item's text, as fill() stores
    // it.
    EXPECT_FALSE(tree->SetItemData(item("A"), {}));
    EXPECT_EQ(any_cast<std::wstring>(tree->GetItemData(item("A"))), L"A");

    const auto value = std::make_shared<int>();
    EXPECT_TRUE(tree->SetItemData(item("A"), value));
    // Setting the same value again must release the earlier copy, or the count would be 3.
    tree->SetItemData(item("A"), value);
    EXPECT_EQ(value.use_count(), 2);
    EXPECT_TRUE(tree->RemoveItemData(item("A")));
    EXPECT_FALSE(tree->RemoveItemData(item("A")));
    EXPECT_EQ(value.use_count(), 1);
    // The item itself holds -1 in this role once its data is gone.
    EXPECT_EQ(item("A")->data(Qt::UserRole), -1);
}

TEST_F(TreeItems, RemovalIsAnnouncedOnceAndLeavesNothingOfTheSubtree)
{
    fill("A(A1(A1a)) B");
    // Data, colour, font and selection sit on the grandchild, while A is what gets removed. The
    // tree therefore has to clean up for the whole subtree.
    const auto value = std::make_shared<int>();
    tree->SetItemData(item("A1a"), value);
    tree->SetItemTextColor(item("A1a"), 0xFF0000);
    tree->SetItemFont(item("A1a"), {});
    tree->SetMultiSelection(true);
    click(label("A1a"), Qt::ControlModifier);
    signalled();

    EXPECT_TRUE(tree->RemoveItem(item("A")));
    // Only the item passed to RemoveItem is announced, not its descendants. The selection signal
    // is for A1a, which was selected.
    EXPECT_EQ(signalled(), "removed(A) selection(A1a)");
    EXPECT_EQ(value.use_count(), 1);

    // Each of these would reach the deleted item.
    tree->SetTextColor(0, true);
    tree->SetFont({}, true);
    click(label("B"));
    EXPECT_EQ(selected(), "B");

    tree->SetItemData(item("B"), value);
    signalled();
    EXPECT_TRUE(tree->RemoveAllItems(false));
    EXPECT_EQ(signalled(), "allRemoved");
    EXPECT_EQ(value.use_count(), 1);
    EXPECT_EQ(tree->GetRootItem(), nullptr);
}

TEST_F(TreeItems, NavigationStopsAtTheEdges)
{
    fill("A(A1(A1a) A2) B");
    EXPECT_EQ(tree->GetRootItem(), item("A"));
    EXPECT_EQ(tree->NextSibling(item("A")), item("B"));
    EXPECT_EQ(tree->NextSibling(item("A2")), nullptr);
    EXPECT_EQ(tree->PrevSibling(item("A2")), item("A1"));
    EXPECT_EQ(tree->PrevSibling(item("A")), nullptr);
    EXPECT_EQ(tree->GetParentItem(item("A")), nullptr);
    EXPECT_EQ(tree->GetFirstChild(item("A1")), item("A1a"));
    EXPECT_EQ(tree->VisibleTopLevelItem(item("A1a")), item("A"));

    // Leaves room for three of the five rows. Scrolled to the bottom, these are A1a, A2 and B, so
    // A is out of sight and does not count as visible, though it is still the top-level item.
    view->setFixedHeight(view->header()->height() + 3 * tree->GetItemHeight());
    view->scrollToBottom();
    EXPECT_EQ(tree->VisibleTopLevelItem(item("A1a")), nullptr);
    EXPECT_EQ(tree->GetTopLevelItem(item("A1a")), item("A"));
}

TEST_F(TreeItems, SortingKeepsToItsScope)
{
    const char* const unsorted = "b(b2(y x) b1) a(a2 a1)";
    fill(unsorted);
    // Without a sort function the order stays as it is.
    tree->SortChildren(nullptr, true);
    EXPECT_EQ(outline(), unsorted);

    // Compares the text of one item with the data of the other. Both hold the same string, so the
    // order is right only if text and data are passed together for the same item.
    tree->SetSortFunc([](const std::wstring& left, const any&, const std::wstring&, const any& right) {
        return left < any_cast<std::wstring>(right);
    });
    const std::tuple<QString, bool, const char*> cases[] = {
        {"", false, "a(a2 a1) b(b2(y x) b1)"},
        {"", true, "a(a1 a2) b(b1 b2(x y))"},
        {"b", false, "b(b1 b2(y x)) a(a2 a1)"},
        {"b", true, "b(b1 b2(x y)) a(a2 a1)"},
    };
    for (const auto& [parent, recursive, expected] : cases) {
        fill(unsorted);
        tree->SelectItem(item("b2"), true);
        tree->SortChildren(parent.isEmpty() ? TreeItemRoot : item(parent), recursive);
        EXPECT_EQ(outline(), expected);
        EXPECT_EQ(selected(), "b2");
    }
}

TEST_F(TreeItems, SortFunctionThatThrowsMovesNothing)
{
    fill("b a");
    tree->SetSortFunc([](const auto&, const any& left, const auto&, const any& right) {
        // The cast throws, and SortChildren must neither pass that on nor leave the items half
        // sorted.
        return any_cast<int>(left) < any_cast<int>(right); // The items hold texts.
    });
    EXPECT_NO_THROW(tree->SortChildren(nullptr, true));
    EXPECT_EQ(outline(), "b a");
}

TEST_F(TreeItems, WidgetSortsByTheFunctionInEitherOrder)
{
    fill("b a(a1 a2) c");
    int calls = 0;
    tree->SetSortFunc([&calls](const std::wstring& left, const any&, const std::wstring& right, const any&) {
        ++calls;
        return left < right;
    });
    tree->SortChildren(nullptr, false);
    view->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(outline(), "c b a(a1 a2)");

    calls = 0;
    // Goes to Qt directly and past the tree, so the function is not called and the order stays.
    item("a")->sortChildren(0, Qt::DescendingOrder);
    EXPECT_EQ(calls, 0) << "a sort that the tree has not prepared moves nothing";
    EXPECT_EQ(outline(), "c b a(a1 a2)");
}

TEST_F(TreeItems, SortFunctionCanNeitherAddNorRemoveItems)
{
    fill("c(c2 c1) b a");
    bool refused = true;
    tree->SetSortFunc([&](const std::wstring& left, const any&, const std::wstring& right, const any&) {
        // Tries to change the tree in the middle of a sort. Once one attempt succeeds, `refused`
        // stays false for good.
        refused = refused && !tree->RemoveItem(item("b")) && !tree->RemoveAllItems(false)
                  && tree->AddItem(L"d", {}) == nullptr && tree->AddSubItem(L"c3", {}, item("c")) == nullptr;
        tree->SortChildren(item("c"), false);
        tree->SetVirtualMode(true);
        // Replaces the function while it is running, with one for the opposite order.
        tree->SetSortFunc(
            [](const std::wstring& left, const any&, const std::wstring& right, const any&) { return left > right; });
        return left < right;
    });
    tree->SortChildren(nullptr, true);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(tree->IsVirtualModeEnabled());
    EXPECT_EQ(outline(), "a b c(c1 c2)") << "the function that started the sort orders everything";
    EXPECT_TRUE(tree->RemoveItem(item("b"))) << "once the sort is done";
}

TEST_F(TreeItems, MarkersAndAMissingWidgetAreRefused)
{
    fill("A(A1)");
    // Kept as a pointer, because the item cannot be looked up once the widgets are gone.
    QStandardItem* const real = item("A");
    // Runs the same calls for a marker, which is no item at all, and for an item whose widget is
    // gone. The last three calls give no result and only have to return.
    const auto expectRefused = [this](QStandardItem* refused) {
        EXPECT_EQ(tree->AddSubItem(L"x", {}, refused), nullptr);
        EXPECT_FALSE(tree->SetItemText(refused, L"x"));
        EXPECT_FALSE(tree->RemoveItem(refused));
        EXPECT_EQ(tree->ChildCount(refused, true), 0);
        EXPECT_EQ(tree->EditLabel(refused), nullptr);
        EXPECT_EQ(tree->GetItemRect(refused, false), (Rect{0, 0, -1, -1}));
        EXPECT_EQ(tree->GetItemTextColor(refused), -1);
        tree->SelectItem(refused, true);
        tree->SetCurrentItem(refused);
        tree->SortChildren(refused, true);
    };
    expectRefused(TreeItemFirst);
    form.destroyWidgets();
    expectRefused(real);
    EXPECT_EQ(tree->AddItems(kTwoEntries), 0);
    tree->SetVirtualMode(true);
    EXPECT_FALSE(tree->IsVirtualModeEnabled());
    // Unlike the calls above, which give a neutral result, this one throws when the widget is
    // missing.
    EXPECT_THROW(tree->IdealSize(), AgnosticUIException);
}

TEST(TreeLifetime, WidgetWorksOnAfterAHandlerDestroysTheControl)
{
    test::Placed<TreeView, QTreeView> tree;
    tree->AddItems({{L"b", 2, -1}, {L"a", 1, -1}});
    tree->SetSortFunc([](const auto&, const any& left, const auto&, const any& right) {
        return any_cast<int>(left) < any_cast<int>(right);
    });
    tree->SetMultiSelection(true);
    tree.show();
    // Destroys the control while the widget is still handling the click, so the widget has to
    // finish the click and carry on without it.
    tree->MultiSelectionStarted.connect([&] { tree.control.reset(); });

    const QPoint point = tree.widget->visualRect(tree.widget->model()->index(0, 0)).center();
    QCursor::setPos(tree.widget->viewport()->mapToGlobal(point));
    QTest::mouseClick(tree.widget->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(tree.control, nullptr);
    tree.widget->sortByColumn(0, Qt::AscendingOrder);
    tree.widget->repaint();
    // The clicked b was in row 0. Ascending order puts a first, so b, still current, is now in row
    // 1.
    EXPECT_EQ(tree.widget->currentIndex().row(), 1);
}

int addBytes(TreeView& tree, QStandardItem* item, const QByteArray& bytes, ImageTypes type = ImageTypes::Bmp)
{
    return tree.AddPicture(item, test::bytesOf(bytes), bytes.size(), type, 24, {});
}

TEST_F(TreePictures, OnlyEqualBytesShareAnIndex)
{
    fill("A");
    // No picture has been added yet, so there is no index to set.
    EXPECT_FALSE(tree->SetPicture(item("A"), 1));
    const QByteArray red = test::pictureFile({4, 4}, Qt::red, "BMP");
    EXPECT_EQ(addBytes(*tree, nullptr, red), 1);
    EXPECT_EQ(view->iconSize(), QSize(24, 24));
    EXPECT_EQ(addBytes(*tree, nullptr, red), 1);

    QByteArray almostRed = red;
    // Same length and equal up to the last byte, so neither the size nor the beginning is enough
    // to tell the two pictures apart.
    almostRed[red.size() - 1] = 0x7F;
    EXPECT_EQ(addBytes(*tree, item("A"), almostRed), 2);
    EXPECT_FALSE(item("A")->icon().isNull());
    // An index that does not exist is accepted once there are pictures, and clears the icon.
    EXPECT_TRUE(tree->SetPicture(item("A"), 9));
    EXPECT_TRUE(item("A")->icon().isNull());

    // With false the pictures outlive the items, so index 2 still works for B. With true they go
    // as well, and counting starts again at 1.
    tree->RemoveAllItems(false);
    tree->AddItems({{L"B", any(), 2}});
    EXPECT_FALSE(item("B")->icon().isNull());
    tree->RemoveAllItems(true);
    EXPECT_EQ(addBytes(*tree, nullptr, almostRed), 1);
}

TEST_F(TreePictures, FilesAreReadByTheirExtensionAndBadPicturesRefused)
{
    fill("A");
    const QTemporaryDir dir;
    const auto addFile = [&](const QString& name, const QByteArray& contents) {
        test::writeFile(dir.filePath(name), contents);
        return tree->AddPicture(item("A"), dir.filePath(name).toStdWString(), 16, {});
    };
    const QByteArray bitmap = test::pictureFile({4, 4}, Qt::red, "BMP");
    // The extension decides how a file is read: a valid bitmap named png is refused, and so is one
    // with an extension that stands for no picture.
    EXPECT_EQ(addFile("bitmap.png", bitmap), -1);
    EXPECT_EQ(addFile("bitmap.txt", bitmap), -1);
    EXPECT_EQ(addFile("empty.bmp", {}), -1);
    EXPECT_EQ(tree->AddPicture(item("A"), L"missing.png", 16, {}), -1);
    EXPECT_EQ(addBytes(*tree, item("A"), bitmap, ImageTypes::Unknown), -1);
    // A null item is fine for registering a picture, but a marker is refused.
    EXPECT_EQ(addBytes(*tree, TreeItemRoot, bitmap), -1);
    EXPECT_EQ(tree->AddPicture(item("A"), test::bytesOf(bitmap), -1, ImageTypes::Bmp, 16, {}), -1);

    // Only the part after the last dot counts, in upper or lower case, and the name may hold other
    // than ASCII letters. The index is 1 because the refused pictures took none.
    EXPECT_EQ(addFile("größe.v2.BMP", bitmap), 1);
    EXPECT_EQ(tree->GetItemPicturePath(item("A")), dir.filePath("größe.v2.BMP").toStdWString());
    EXPECT_EQ(addBytes(*tree, item("A"), test::iconFile({16}), ImageTypes::Ico), 2);
    // A picture made from bytes has no path, and the path of the one before must not linger.
    EXPECT_EQ(tree->GetItemPicturePath(item("A")), L"");
}

} // namespace
} // namespace VUVUre
