#include "tests/support/pictures.h"
#include "tests/toolkit/views/tree/tree_fixture.h"
#include "toolkit/views/tree/tree_model.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QToolTip>

#include <stdexcept>

namespace VUVUre {
namespace {

class VirtualTree : public test::TreeFixture
{
protected:
    VirtualTree() { tree->SetVirtualMode(true); }

    /// Those of the nodes that are checked.
    std::string checkedOf(const QString& names) const
    {
        QStringList found;
        for (const QString& name : names.split(' ')) {
            if (tree->GetCheck(node(name)))
                found << name;
        }
        return found.join(' ').toStdString();
    }
};

TEST_F(VirtualTree, EachModeRefusesTheOtherAndASwitchLosesEverything)
{
    EXPECT_EQ(signalled(), "allRemoved");
    fill("A(A1)");
    EXPECT_EQ(tree->AddItem(L"item", {}), nullptr);
    EXPECT_EQ(tree->AddVirtualTreeItem(L"", nullptr, {}), nullptr);
    EXPECT_EQ(tree->GetParentItem(node("A")), tree->RootItem());
    EXPECT_EQ(tree->GetLevel(node("A1")), 1);
    EXPECT_EQ(tree->GetChildItem(node("A"), 1), nullptr);
    EXPECT_FALSE(tree->SetItemData(node("A"), {}));
    EXPECT_EQ(any_cast<std::wstring>(tree->GetItemData(node("A"))), L"A");
    unsigned int zones = 99;
    EXPECT_EQ(tree->HitTest(fromQt(label("A")), &zones), nullptr);
    EXPECT_EQ(zones, 99U);

    const QByteArray png = test::pictureFile({8, 8});
    EXPECT_EQ(tree->AddPicture(node("A"), test::bytesOf(png), png.size(), ImageTypes::Png, 8, {}), 1);
    fill("B C");
    EXPECT_TRUE(tree->SetPicture(node("B"), 1));
    tree->SetPicture(node("C"), 2);
    EXPECT_TRUE(index("B").data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(index("C").data(Qt::DecorationRole).isValid());

    tree->SetVirtualMode(false);
    EXPECT_EQ(tree->Count(), 0);
    EXPECT_EQ(tree->AddVirtualTreeItem(L"node", nullptr, {}), nullptr);
    EXPECT_FALSE(tree->SetPicture(tree->AddItem(L"item", {}), 1));
    EXPECT_EQ(view->header()->sectionResizeMode(0), QHeaderView::ResizeToContents) << "the header keeps its sizing";
    EXPECT_FALSE(view->header()->stretchLastSection());
}

TEST_F(VirtualTree, InputIsReportedWithNodes)
{
    fill("A(A1) B");
    doubleClick(label("B"));
    click(label("A1"), {}, Qt::RightButton);
    EXPECT_EQ(tree->CurrentVirtualItem(), node("A1"));
    click(expander("A"));
    click(expander("A"));
    EXPECT_EQ(signalled(), "nodeSelection(B) nodeClicked(B) nodeSelection(B) nodeSelection(A1) nodeRight(A1) "
                           "nodeCollapsed(A) nodeExpanded(A)");

    tree->SetItemTooltip(node("A1"), L"tip");
    EXPECT_FALSE(hover(emptySpace()));
    ASSERT_TRUE(hover(label("A1")));
    EXPECT_EQ(QToolTip::text(), "tip");

    tree->RemoveAllVirtualItems();
    EXPECT_EQ(tree->CurrentVirtualItem(), nullptr);
}

TEST_F(VirtualTree, DeepNodesStayCurrentAndExpandedThroughASort)
{
    fill("b(b2(y x) b1(z)) a");
    const QAbstractItemModelTester tester(view->model());
    tree->SetExpanded(node("b1"), false);
    tree->SetCurrentVirtualItem(node("y"));
    tree->SetSortFunc([](VirtTreeItem* left, VirtTreeItem* right) { return left->GetText() < right->GetText(); });

    tree->SortVirtChildren(node("b"), false);
    EXPECT_EQ(outline(), "b(b1(z) b2(y x)) a");
    tree->SortVirtChildren(nullptr, true);
    EXPECT_EQ(outline(), "a b(b1(z) b2(x y))");
    EXPECT_EQ(view->selectionModel()->selectedIndexes(), QModelIndexList{index("y")});
    EXPECT_TRUE(tree->IsExpanded(node("b2")));
    EXPECT_FALSE(tree->IsExpanded(node("b1")));

    tree->SetCurrentVirtualItem(nullptr);
    EXPECT_FALSE(view->selectionModel()->hasSelection());
    EXPECT_EQ(tree->CurrentVirtualItem(), nullptr);

    view->collapseAll();
    tree->SetSortFunc([](VirtTreeItem* left, VirtTreeItem* right) { return left->GetText() > right->GetText(); });
    tree->SortVirtChildren(nullptr, false);
    qobject_cast<TreeModel*>(view->model())->SelectFirstItem();
    EXPECT_EQ(tree->CurrentVirtualItem(), node("b1"));
}

TEST_F(VirtualTree, SortFunctionThatThrowsMovesNothingAndEndsTheLayoutChange)
{
    fill("c(c2 c1) b a");
    int layoutChanges = 0;
    QObject::connect(view->model(), &QAbstractItemModel::layoutAboutToBeChanged, [&] { ++layoutChanges; });
    QObject::connect(view->model(), &QAbstractItemModel::layoutChanged, [&] { --layoutChanges; });
    int calls = 0;
    tree->SetSortFunc([&calls](VirtTreeItem*, VirtTreeItem*) -> bool {
        ++calls;
        throw std::runtime_error("no order");
    });

    EXPECT_NO_THROW(tree->SortVirtChildren(nullptr, true));
    EXPECT_GT(calls, 0);
    EXPECT_EQ(layoutChanges, 0);
    EXPECT_EQ(outline(), "c(c2 c1) b a");
}

TEST_F(VirtualTree, SortFunctionMayAddRemoveOrDestroyNodes)
{
    const auto byText = [](VirtTreeItem* left, VirtTreeItem* right) { return left->GetText() < right->GetText(); };
    fill("c(c2 c1) b a");
    VirtTreeItem* added = nullptr;
    tree->SetSortFunc([&](VirtTreeItem* left, VirtTreeItem* right) {
        if (!added)
            added = tree->AddVirtualTreeItem(L"0", nullptr, {});
        return byText(left, right);
    });
    tree->SortVirtChildren(nullptr, true);
    EXPECT_EQ(outline(), "a b c(c1 c2) 0") << "a node added meanwhile comes last";
    EXPECT_EQ(tree->GetItemText(added), L"0");

    tree->SetSortFunc([&](VirtTreeItem* left, VirtTreeItem* right) {
        tree->RemoveAllVirtualItems();
        return byText(left, right);
    });
    tree->SortVirtChildren(nullptr, true);
    EXPECT_EQ(tree->ChildCount(tree->RootItem()), 0) << "the nodes go once the sort is done";

    fill("b a");
    tree->SetSortFunc([&](VirtTreeItem* left, VirtTreeItem* right) {
        tree->SetVirtualMode(false);
        return byText(left, right);
    });
    tree->SortVirtChildren(nullptr, true);
    EXPECT_FALSE(tree->IsVirtualModeEnabled());
    test::flushEvents();

    tree->SetVirtualMode(true);
    fill("b a");
    tree->SetSortFunc([&](VirtTreeItem* left, VirtTreeItem* right) {
        form.destroyWidgets();
        return byText(left, right);
    });
    tree->SortVirtChildren(nullptr, true);
    EXPECT_EQ(form.window(), nullptr);
}

TEST_F(VirtualTree, ColumnFitsWhatIsShownOnceTheNodesAreExpanded)
{
    fill("A(Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa) B(B1)");
    QHeaderView& header = *view->header();
    const int wide = header.sectionSize(0);
    const auto expand = [this](bool expanded) {
        for (const char* name : {"A", "B"})
            tree->SetExpanded(node(name), expanded);
        EXPECT_EQ(tree->IsExpanded(node("A")), expanded);
        test::flushEvents();
        EXPECT_EQ(view->header()->sectionResizeMode(0), QHeaderView::ResizeToContents);
        return view->header()->sectionSize(0);
    };

    const int narrow = expand(false);
    EXPECT_LT(narrow, wide);
    header.resizeSections(QHeaderView::ResizeToContents);
    EXPECT_EQ(header.sectionSize(0), narrow);
    EXPECT_EQ(expand(true), wide);
}

TEST_F(VirtualTree, ChecksSpreadDownAndThroughEveryAncestor)
{
    const QString all = "A B B1 B2 C";
    EXPECT_TRUE(tree->IsCheckedAllVirtualItems());
    fill("A(B(B1 B2) C)");
    tree->SetCheck(node("A"), true, true);
    click(box("A"));
    tree->SetCheckAllVirtualItems(true);
    tree->EnableVirtualItemCheckboxes(true);
    EXPECT_EQ(checkedOf(all), "");
    EXPECT_FALSE(tree->IsCheckedAllVirtualItems()) << "without check boxes nothing could be checked";

    click(box("B1"));
    EXPECT_EQ(checkedOf(all), "A B B1");
    EXPECT_FALSE(tree->IsCheckedAllVirtualItems());
    click(box("C"));
    EXPECT_TRUE(tree->IsCheckedAllVirtualItems()) << "only the marks of A's own children count";
    click(box("B"));
    EXPECT_EQ(checkedOf(all), "A C");
    click(box("C"));
    EXPECT_EQ(checkedOf(all), "");

    tree->SetCheck(node("B"), true, true);
    tree->SetCheck(node("B"), false, false);
    EXPECT_EQ(checkedOf(all), "B1 B2");
    tree->SetCheckAllVirtualItems(true);
    EXPECT_EQ(checkedOf(all), all.toStdString());
    EXPECT_TRUE(tree->IsCheckedAllVirtualItems());
}

TEST_F(VirtualTree, BoldRangeIsDrawnOnceBothEndsAreSet)
{
    fill("abcdefg");
    EXPECT_GE(view->visualRect(index("abcdefg")).height(), 22);
    const auto drawn = [this](int start, int end) {
        tree->SetBoldTextPosition(node("abcdefg"), start, end);
        return picture();
    };
    const QImage plain = picture();
    EXPECT_EQ(drawn(2, -1), plain);
    const QImage middle = drawn(-1, 4);
    EXPECT_NE(middle, plain);
    EXPECT_NE(drawn(2, 6), middle);
    EXPECT_EQ(drawn(2, 99), drawn(2, 6));
    EXPECT_EQ(drawn(50, 2), drawn(99, 99));
}

} // namespace
} // namespace VUVUre
