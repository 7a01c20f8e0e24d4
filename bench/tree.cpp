/*
 * Times operations of the tree control, mostly on a large tree against one a tenth its size, and
 * in a few cases against a plain QTreeView or another setting. A step function prepares a tree or
 * does the work on it; timed builds a fresh Shown for each iteration, runs the preparation off the
 * clock and the work on it. Pending events are processed before the clock starts and again before
 * it stops, so that layout and painting are charged to the work that caused them. The constants at
 * the end register the comparisons.
 */
#include "bench/ratio.h"
#include "toolkit/views/tree/tree_view.h"
#include "toolkit/views/tree/tree_view_qt.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

using namespace VUVUre;

namespace {

constexpr int kMany = 50'000;
constexpr int kFew = 5'000;
// Most pairs of sizes differ by a factor of ten. Linear work gives about 10 and quadratic work
// about 100, so 15 leaves room for noise and fixed costs but not for a cost per item that grows
// with the tree.
constexpr double kNearlyLinear = 15;
// With its parent, a family has ten items: 50,000 items are 5,000 parents and 45,000 children.
constexpr int kChildrenEach = 9;
constexpr QSize kViewSize(300, 400);
constexpr int kLongRun = 4'000;
constexpr int kShortRun = 400;
constexpr int kExpandedNodes = 4'000;
constexpr int kManyChildren = 10'000;
constexpr int kFewChildren = 1'000;
constexpr int kDragged = 10;

/// A tree on the screen.
struct Shown {
    Shown()
    {
        tree.Create(&window);
        view->resize(kViewSize);
        window.show();
        QCoreApplication::processEvents();
    }

    // The item is scrolled into view first, because its rectangle is relative to the viewport and
    // a click outside that would miss. The scrolling is therefore part of the timed work.
    void clickBox(QStandardItem* item, Qt::KeyboardModifiers modifiers = {})
    {
        view->scrollTo(item->index());
        const QRect row = toQt(tree.GetItemRect(item, false));
        // Nine pixels in from the left edge of the rectangle and halfway down: one that starts at
        // x = 20 is clicked at x = 29.
        click(QPoint(row.left() + 9, row.center().y()), modifiers);
    }

    void clickLabel(QStandardItem* item, Qt::KeyboardModifiers modifiers = {})
    {
        view->scrollTo(item->index());
        click(toQt(tree.GetItemRect(item, true)).center(), modifiers);
    }

    void click(const QPoint& point, Qt::KeyboardModifiers modifiers)
    {
        // QTest::mouseClick sends the press and release without moving the cursor. Moving it first
        // makes QCursor::pos() agree with the click, and the events that the move causes are
        // handled before the press.
        QCursor::setPos(view->viewport()->mapToGlobal(point));
        QCoreApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, point);
    }

    QWidget window;
    TreeView tree;
    // Initialized from the tree, so it must be declared after it. This happens before the
    // constructor's body calls Create. The pointer does not own the view.
    QTreeView* view = static_cast<QTreeView*>(tree.GetPlatformWindow());
};

/// Texts in no particular order.
std::wstring textOf(int number)
{
    // 1, 2 and 3 give 7919, 5831 and 3743. The texts repeat after 10,007 numbers, so large trees
    // hold duplicates. The product overflows an int from about 271,000 on, so callers must keep
    // the number below that.
    return L"Item " + std::to_wstring(number * 7919 % 10'007);
}

void addFlat(Shown& shown, int count)
{
    for (int i = 0; i < count; ++i)
        shown.tree.AddItem(textOf(i), i);
}

void addWrapped(Shown& shown, int count)
{
    shown.tree.EnableWordWrapText(true);
    addFlat(shown, count);
}

/// The parents are laid out, collapsed, before they get their children.
void addFamilies(Shown& shown, int count)
{
    // The division rounds down, so the count should be a multiple of ten: 5,005 would give 500
    // families, 5,000 items in all, and a check for 5,005 checked items would fail.
    addFlat(shown, count / (kChildrenEach + 1));
    QCoreApplication::processEvents();
    int number = 0;
    for (QStandardItem* parent = shown.tree.GetRootItem(); parent; parent = shown.tree.NextSibling(parent)) {
        for (int i = 0; i < kChildrenEach; ++i, ++number)
            shown.tree.AddSubItem(textOf(number), number, parent);
    }
}

void addCheckableFamilies(Shown& shown, int count)
{
    shown.tree.SetCheckMode(TreeView::CheckModeCheckBoxes);
    addFamilies(shown, count);
}

void addCheckableSiblings(Shown& shown, int count)
{
    shown.tree.SetCheckMode(TreeView::CheckModeCheckBoxes);
    QStandardItem* parent = shown.tree.AddItem(L"Parent", {});
    // The parent comes on top of the count, so the tree holds count + 1 items.
    for (int i = 0; i < count; ++i)
        shown.tree.AddSubItem(textOf(i), i, parent);
    // Expanded during the preparation, so that laying out the children is not charged to the
    // clicks.
    shown.tree.SetExpanded(parent, true);
}

void checkEachItem(Shown& shown, int)
{
    // Two levels are enough, as addCheckableFamilies builds no deeper.
    for (QStandardItem* parent = shown.tree.GetRootItem(); parent; parent = shown.tree.NextSibling(parent)) {
        shown.tree.SetCheck(parent, true);
        for (QStandardItem* child = shown.tree.GetFirstChild(parent); child; child = shown.tree.NextSibling(child))
            shown.tree.SetCheck(child, true);
    }
}

void checkByTheParent(Shown& shown, int)
{
    shown.clickBox(shown.tree.GetRootItem());
}

void checkRange(Shown& shown, int count)
{
    // Needs the tree of addCheckableSiblings with the same count, or the last child would be null.
    // The first click sets one end of the range, the click with Shift the other.
    const QStandardItem* parent = shown.tree.GetRootItem();
    shown.clickBox(parent->child(0));
    shown.clickBox(parent->child(count - 1), Qt::ShiftModifier);
}

void sortEachFamily(Shown& shown, int)
{
    shown.tree.SetSortFunc(
        [](const std::wstring& left, const any&, const std::wstring& right, const any&) { return left < right; });
    // 50,000 items mean 5,000 sorts of nine children each. A sort that went through the whole tree
    // would make the total grow with the square of the count.
    for (QStandardItem* parent = shown.tree.GetRootItem(); parent; parent = shown.tree.NextSibling(parent))
        shown.tree.SortChildren(parent, false);
}

/// Sets a tip of 20,000 characters and reads it back so many times.
bench::Ratio::Work setAndReadToolTip(int reads)
{
    constexpr std::size_t kToolTipLength = 20'000;
    std::wstring tip;
    for (int word = 0; tip.size() < kToolTipLength; ++word)
        tip += L"word " + std::to_wstring(word) + L' ';
    // The loop stops at the first whole word that reaches the length, so the excess is cut off.
    // All this happens once, outside the timed part.
    tip.resize(kToolTipLength);
    return [reads, tip](benchmark::State& state) {
        Shown shown;
        QStandardItem* item = shown.tree.AddItem(L"Item", {});
        for ([[maybe_unused]] const auto iteration : state) {
            shown.tree.SetItemTooltip(item, tip);
            for (int read = 0; read < reads; ++read)
                benchmark::DoNotOptimize(shown.tree.GetItemToolTip(item));
        }
    };
}

void addSelectable(Shown& shown, int count)
{
    shown.tree.SetMultiSelection(true);
    addFlat(shown, count);
}

/// Up from the last item, then down again from the first: each run replaces the one before.
void selectRunsWithShift(Shown& shown, int count)
{
    QStandardItem* first = shown.tree.GetRootItem();
    // The model's top-level row, so the tree must be flat and hold at least count items.
    QStandardItem* last = first->model()->item(count - 1);
    shown.clickLabel(last);
    shown.clickLabel(first, Qt::ShiftModifier);
    shown.clickLabel(last, Qt::ShiftModifier);
}

/// One parent with `count` children, of which every other one is selected: as many ranges of the selection.
void selectEveryOtherChild(Shown& shown, int count)
{
    shown.tree.SetMultiSelection(true);
    QStandardItem* parent = shown.tree.AddItem(L"Parent", {});
    TreeView::Entries children;
    for (int i = 0; i < count; ++i)
        children.emplace_back(textOf(i), any(), -1);
    shown.tree.AddSubItems(children, parent);
    QItemSelection everyOther;
    // Rows 0, 2, 4 and so on never touch, so their ranges cannot be merged: 10,000 children give
    // 5,000 ranges.
    for (int row = 0; row < count; row += 2)
        everyOther.select(parent->child(row)->index(), parent->child(row)->index());
    shown.view->selectionModel()->select(everyOther, QItemSelectionModel::Select);
}

void removeTheParent(Shown& shown, int)
{
    shown.tree.RemoveItem(shown.tree.GetRootItem());
}

using Step = void (*)(Shown&, int count);

/// Times `work` with the layout and the painting that follow it. `checks` is for work that must check every item.
bench::Ratio::Work timed(int count, Step work, Step prepare = nullptr, bool checks = false)
{
    return [=](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) {
            state.PauseTiming();
            // A new tree each time, since the work changes it and a second run would start from
            // another state.
            auto shown = std::make_unique<Shown>();
            if (prepare)
                prepare(*shown, count);
            // Handles what the preparation left pending, which would otherwise be charged to the
            // work.
            QCoreApplication::processEvents();
            state.ResumeTiming();

            work(*shown, count);
            QCoreApplication::processEvents();

            state.PauseTiming();
            // At least count, not exactly: addCheckableSiblings has a parent besides its count
            // children, which may be checked too. Must be read before the tree is destroyed.
            const bool missedSome = checks && static_cast<int>(shown->tree.CheckedItems().size()) < count;
            shown.reset();
            // The clock must be running when the loop goes on or ends, because the next
            // PauseTiming expects that.
            state.ResumeTiming();
            if (missedSome) {
                // Marks the run as failed, so that BestRound prints the message and ignores its
                // time. It does not leave the loop by itself, hence the break.
                state.SkipWithError("Not every item was checked.");
                break;
            }
        }
    };
}

bench::Ratio scaling(const std::string& name, Step work, Step prepare = nullptr, bool checks = false)
{
    // Constructed directly in the constant that the caller initializes, with no copy in between,
    // so the address that the constructor registers stays valid.
    return {"tree/" + name + ", 50,000 items to 5,000", kNearlyLinear, timed(kMany, work, prepare, checks),
            timed(kFew, work, prepare, checks)};
}

/// The same texts and values in a plain view.
void fillBareView(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        auto view = std::make_unique<QTreeView>();
        // The view is the model's parent, so resetting the view deletes both.
        auto* model = new QStandardItemModel(view.get());
        view->setModel(model);
        // Lets the view measure one row for all, which keeps the baseline cheap.
        view->setUniformRowHeights(true);
        view->resize(kViewSize);
        view->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        for (int i = 0; i < kMany; ++i) {
            auto* item = new QStandardItem(QString::fromStdWString(textOf(i)));
            item->setData(i, Qt::UserRole);
            model->appendRow(item);
        }
        QCoreApplication::processEvents();

        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

/// Page by page, from the middle. A jump costs more the further it goes: QTreeView scans the rows in between.
bench::Ratio::Work scrollNodes(int count)
{
    return [count](benchmark::State& state) {
        Shown shown;
        shown.tree.SetVirtualMode(true);
        // The remainder keeps the number under 50,000: with a million nodes, the product in textOf
        // would overflow.
        for (int i = 0; i < count; ++i)
            shown.tree.AddVirtualTreeItem(textOf(i % kMany), nullptr, {});
        shown.tree.UpdateVirtualView();
        QCoreApplication::processEvents();

        QScrollBar* bar = shown.view->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        QCoreApplication::processEvents();
        for ([[maybe_unused]] const auto iteration : state) {
            // Wraps round at the end: at 990 of 1,000 with a page of 20, the next value is 10.
            // There must be more nodes than fit in the view, or the maximum would be 0 and the
            // remainder undefined.
            bar->setValue((bar->value() + bar->pageStep()) % bar->maximum());
            QCoreApplication::processEvents();
        }
    };
}

/// Top-level nodes, each with a child, of which every one is expanded; `fitted` leaves the header as virtual mode
/// makes it, fitting the column to its contents.
bench::Ratio::Work expandNodes(bool fitted)
{
    return [fitted](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) {
            state.PauseTiming();
            auto shown = std::make_unique<Shown>();
            shown->tree.SetVirtualMode(true);
            // Interactive sections keep their width, so this side does without fitting the column.
            if (!fitted)
                shown->view->header()->setSectionResizeMode(QHeaderView::Interactive);
            std::vector<VirtTreeItem*> nodes;
            for (int i = 0; i < kExpandedNodes; ++i) {
                nodes.push_back(shown->tree.AddVirtualTreeItem(textOf(i), nullptr, {}));
                shown->tree.AddVirtualTreeItem(textOf(i + kExpandedNodes), nodes.back(), {});
            }
            shown->tree.UpdateVirtualView();
            QCoreApplication::processEvents();
            state.ResumeTiming();

            for (VirtTreeItem* node : nodes)
                shown->tree.SetExpanded(node, true);
            QCoreApplication::processEvents();

            state.PauseTiming();
            // The last node to be expanded stands for all of them.
            const bool missedSome = !shown->tree.IsExpanded(nodes.back());
            shown.reset();
            state.ResumeTiming();
            if (missedSome) {
                state.SkipWithError("Not every node was expanded.");
                break;
            }
        }
    };
}

/// A drop of the first items below the middle one, timed without the painting that follows. Qt lays the items out again
/// as each copy becomes current, so a drop costs in proportion to the tree.
bench::Ratio::Work dropSelected(int count)
{
    return [count](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) {
            state.PauseTiming();
            auto shown = std::make_unique<Shown>();
            shown->tree.SetMultiSelection(true);
            shown->tree.EnableRowsDragAndDrop(true);
            addFlat(*shown, count);
            auto* model = static_cast<QStandardItemModel*>(shown->view->model());
            shown->view->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(kDragged - 1, 0)),
                                                  QItemSelectionModel::Select);
            const QModelIndex target = model->index(count / 2, 0);
            shown->view->scrollTo(target);
            QCoreApplication::processEvents();
            // Taken after the scrolling has been processed, so that the point lies on the target
            // within the viewport.
            const QPoint point = shown->view->visualRect(target).center();
            // Kept as text because the index does not follow the move: once the ten rows above
            // have gone, the target is no longer at row count / 2.
            const QString targetText = target.data().toString();
            state.ResumeTiming();

            // Called directly, so no drag has to be simulated with the mouse.
            static_cast<TreeViewQt*>(shown->view)->dropSelection(point, TreeViewQt::BelowItem);

            state.PauseTiming();
            // The moved items must still be selected, ten of them, with the target right before
            // the first. An empty result is caught before front() is called on it.
            const auto moved = shown->tree.SelectedItems();
            QStandardItem* before = moved.empty() ? nullptr : shown->tree.PrevSibling(moved.front());
            const bool missed = moved.size() != kDragged || !before || before->text() != targetText;
            shown.reset();
            state.ResumeTiming();
            if (missed) {
                state.SkipWithError("The items did not move.");
                break;
            }
        }
    };
}

const bench::Ratio plainFill = scaling("fill", addFlat);
const bench::Ratio wrappedFill = scaling("fill with wrapped texts", addWrapped);
const bench::Ratio hiddenFill = scaling("fill under collapsed parents", addFamilies);
const bench::Ratio checkEach = scaling("check all, one by one", checkEachItem, addCheckableFamilies, true);
const bench::Ratio checkAll =
    scaling("check all, by a click on the parent", checkByTheParent, addCheckableSiblings, true);
const bench::Ratio checkRun = scaling("check a range", checkRange, addCheckableSiblings, true);
const bench::Ratio sortEach = scaling("sort each parent's children", sortEachFamily, addFamilies);
// With a set costing s and a read r, s + 10r may be at most 3(s + r), so a read may take up to two
// sevenths of the time of a set.
const bench::Ratio toolTip("tree/set a tool tip of 20,000 characters and read it 10 times, to once", 3,
                           setAndReadToolTip(10), setAndReadToolTip(1));
// Both sides add the same 50,000 texts, so the limit bounds what the control may cost on top of
// Qt.
const bench::Ratio bareFill("tree/fill, to a bare QTreeView", 2, timed(kMany, addFlat), fillBareView);
const bench::Ratio shiftRun("tree/select runs with Shift, 4,000 items to 400", kNearlyLinear,
                            timed(kLongRun, selectRunsWithShift, addSelectable),
                            timed(kShortRun, selectRunsWithShift, addSelectable));
// Both sides expand the same number of nodes; just the resize mode of the header differs.
const bench::Ratio expandFitted("tree/expand 4,000 virtual nodes, a fitted column to an interactive one", 3,
                                expandNodes(true), expandNodes(false));
const bench::Ratio removeSelected("tree/remove a parent of selected children, 10,000 children to 1,000", kNearlyLinear,
                                  timed(kManyChildren, removeTheParent, selectEveryOtherChild),
                                  timed(kFewChildren, removeTheParent, selectEveryOtherChild));
const bench::Ratio drop("tree/drop 10 items, in a tree of 50,000 items to one of 5,000", kNearlyLinear,
                        dropSelected(kMany), dropSelected(kFew));
// A page is the same distance in both trees, so the times should be about equal, and the limit is
// far below that of the fills.
const bench::Ratio scroll("tree/scroll by pages in virtual mode, 1,000,000 nodes to 1,000", 1.5, scrollNodes(1'000'000),
                          scrollNodes(1'000));

} // namespace
