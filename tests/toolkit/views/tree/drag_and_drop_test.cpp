/// \file
/// Without a display Qt starts no drag, so these tests enter at the drop.

#include "tests/toolkit/views/tree/tree_fixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace VUVUre {
namespace {

constexpr auto kAbove = TreeViewQt::AboveItem;
constexpr auto kOn = TreeViewQt::OnItem;
constexpr auto kBelow = TreeViewQt::BelowItem;

// Puts the tree into the state that a drop needs: several items can be selected and rows can be
// dragged. A drop moves whatever is selected at that moment, so a test chooses the dragged items
// through the selection.
class TreeDrop : public test::TreeFixture
{
protected:
    TreeDrop()
    {
        tree->SetMultiSelection(true);
        tree->EnableRowsDragAndDrop(true);
    }

    /// Gives the signals of the move.
    std::string drop(const QString& dragged, TreeViewQt::DropIndicatorPosition position, const QString& target)
    {
        view->clearSelection();
        // Selects the names one by one in the order given. That order counts: "C B" arrives in the
        // target as C and then B.
        for (const QString& name : dragged.split(' '))
            view->selectionModel()->select(index(name), QItemSelectionModel::Select);
        // Keeps the selection signals of the move out of the result until the end of this
        // function. Tests that want them call dropSelection themselves.
        const auto selectionSignals = tree->ItemSelectionChanged.blockScoped();
        // Reading the log empties it, so the result holds only what the drop itself causes.
        signalled();
        view->dropSelection(label(target), position);
        return signalled();
    }
};

TEST_F(TreeDrop, ItemsLandWhereTheIndicatorShows)
{
    // The signals give a place as "into" a parent or "after" an item. A drop above A1, the first
    // child, has nothing to come after and is reported as into A; above A, the first top-level
    // item, it is after null. B dropped above C is put after B, its own place. With "A x", x
    // travels inside A, so moved names only A. Dropping A on itself or below its grandchild x does
    // nothing and signals nothing.
    const struct {
        const char* dragged;
        TreeViewQt::DropIndicatorPosition position;
        const char *target, *outline, *signalled;
    } cases[] = {
        {"C B", kOn, "A", "A(C B A1(x) A2)", "moving(A, C B, into) moved(A, C B, into)"},
        {"A1", kOn, "B", "A(A2) B(A1(x)) C", "moving(B, A1, into) expanded(B) moved(B, A1, into)"},
        {"B C", kBelow, "A1", "A(A1(x) B C A2)", "moving(A1, B C, after) moved(A1, B C, after)"},
        {"C", kAbove, "A1", "A(C A1(x) A2) B", "moving(A, C, into) moved(A, C, into)"},
        {"A2 C", kAbove, "A", "A2 C A(A1(x)) B", "moving(null, A2 C, after) moved(null, A2 C, after)"},
        {"B", kAbove, "C", "A(A1(x) A2) B C", "moving(B, B, after) moved(B, B, after)"},
        {"A x", kBelow, "C", "B C A(A1(x) A2)", "moving(C, A x, after) moved(C, A, after)"},
        {"A", kOn, "A", "A(A1(x) A2) B C", ""},
        {"A B", kBelow, "x", "A(A1(x) A2) B C", ""},
    };
    for (const auto& test : cases) {
        fill("A(A1(x) A2) B C");
        // Closes B so that the drop into it has to open it, which the second case expects as
        // expanded(B).
        tree->SetExpanded(item("B"), false);
        EXPECT_EQ(drop(test.dragged, test.position, test.target), test.signalled);
        EXPECT_EQ(outline(), test.outline);
    }
}

TEST_F(TreeDrop, CopiesAreSelectedAndKeepOnlyTheirData)
{
    fill("A(A1) B C");
    // The count tells who holds the data: 2 after the drop means this variable and the copied
    // item, so the source has let go of it.
    const auto value = std::make_shared<int>();
    tree->SetItemData(item("A1"), value);
    tree->SetItemTooltip(item("A"), L"tip");
    tree->SetCheck(item("A"), true);
    click(label("A"));

    drop("A B", kBelow, "C");
    EXPECT_EQ(selected(), "A B");
    // The last of the copies becomes the current item.
    EXPECT_EQ(tree->CurrentItem(), item("B"));
    EXPECT_EQ(any_cast<std::shared_ptr<int>>(tree->GetItemData(item("A1"))), value);
    EXPECT_EQ(value.use_count(), 2);
    // Tooltip and check mark stay behind with the sources; text and data travel along.
    EXPECT_EQ(tree->GetItemToolTip(item("A")), L"");
    EXPECT_EQ(checked(), "");

    // The pressed and the last clicked item are gone.
    release(label("C"));
    tree->SetMultiSelection(false);
    EXPECT_EQ(selected(), "");
}

TEST_F(TreeDrop, VetoAndSingleRootRefuseAtTheDrop)
{
    fill("A(A1 A2)");
    tree->SetSingleRoot(true);
    // With a single root nothing may land beside A, so both drops end before a signal is sent.
    EXPECT_EQ(drop("A1", kAbove, "A"), "");
    EXPECT_EQ(drop("A1", kBelow, "A"), "");

    // Accepts only places after an item. A drop on A2 means into A2 and is refused, while one
    // below A2 passes.
    tree->SetDragAndDropCanMove([](QStandardItem*, std::vector<QStandardItem*>&, bool after) { return after; });
    EXPECT_EQ(drop("A1", kOn, "A2"), "");
    drop("A1", kBelow, "A2");
    EXPECT_EQ(outline(), "A(A2 A1)");

    // An exception from the veto counts as a refusal and does not leave the drop.
    tree->SetDragAndDropCanMove([](auto&&...) -> bool { throw std::runtime_error("refused"); });
    EXPECT_EQ(drop("A1", kAbove, "A2"), "");
    EXPECT_EQ(outline(), "A(A2 A1)");
}

TEST_F(TreeDrop, HandlerMayRemoveADraggedItemOrTheTarget)
{
    QString victim;
    tree->ItemsAboutToMove.connect([&](auto&&...) { tree->RemoveItem(item(victim)); });
    // If A goes, the drop carries on with B alone. If the target C goes, nothing moves, and A and
    // B stay where they were.
    for (const auto& [removed, expected] : {std::pair("A", "C(B)"), std::pair("C", "A B")}) {
        victim = removed;
        fill("A B C");
        drop("A B", kOn, "C");
        EXPECT_EQ(outline(), expected);
    }
}

TEST_F(TreeDrop, ItemsOfAnotherTreeThatTheVetoOrAHandlerAddsStayInTheirTree)
{
    const test::Form otherForm(test::widgetXml("QTreeView", "tree"));
    const auto other = otherForm.control<TreeView>("tree");
    QStandardItem* stranger = other->AddItem(L"X", {});
    // Gives true so that the veto can return it directly: it adds the item and still allows the
    // drop.
    const auto addStranger = [stranger](std::vector<QStandardItem*>& items) {
        items.push_back(stranger);
        return true;
    };

    for (const bool byVeto : {true, false}) {
        const auto connection = tree->ItemsAboutToMove.connect([&](QStandardItem*, auto& items, bool) {
            if (!byVeto)
                addStranger(items);
        });
        tree->SetDragAndDropCanMove(
            [&](QStandardItem*, std::vector<QStandardItem*>& items, bool) { return !byVeto || addStranger(items); });
        fill("A B C");
        EXPECT_THAT(drop("A", kOn, "C"), testing::EndsWith("moved(C, A, into)"));
        EXPECT_EQ(outline(), "B C(A)");
        EXPECT_EQ(other->Count(), 1);
        EXPECT_EQ(other->GetItemText(stranger), L"X");
        // The handler refers to this round's byVeto, so it has to be gone before the next round
        // begins.
        tree->ItemsAboutToMove.disconnect(connection);
    }
}

TEST_F(TreeDrop, AddedItemsThatAHandlerRemovesAreNotReadAgain)
{
    const test::Form otherForm(test::widgetXml("QTreeView", "tree"));
    const auto other = otherForm.control<TreeView>("tree");
    enum class Adder { Veto, Handler };
    const struct {
        bool own;     // B of this tree, or X of the other one
        bool removed; // by a later handler, which leaves it in the list
        const char *outline, *moved;
    } cases[] = {
        {true, false, "C(A B) D", "moved(C, A B, into)"},
        {true, true, "C(A) D", "moved(C, A, into)"},
        {false, false, "B C(A) D", "moved(C, A, into)"},
        {false, true, "B C(A) D", "moved(C, A, into)"},
    };

    Adder adder{};
    QStandardItem* added = nullptr;
    // Called by both the veto and the handler, but adds only for the one that the case has chosen.
    // The result lets the veto allow the drop either way.
    const auto add = [&](Adder by, std::vector<QStandardItem*>& items) {
        if (adder == by)
            items.push_back(added);
        return true;
    };
    tree->SetDragAndDropCanMove([&](QStandardItem*, auto& items, bool) { return add(Adder::Veto, items); });
    tree->ItemsAboutToMove.connect([&](QStandardItem*, auto& items, bool) { add(Adder::Handler, items); });
    bool removes = false;
    // Connected after the adding handler, so the item is already in the list when it is deleted.
    tree->ItemsAboutToMove.connect([&](auto&&...) {
        // RemoveItem gives false for an item that is not in this tree, and only then is the other
        // tree asked. One handler thus serves both B and X.
        if (removes && !tree->RemoveItem(added))
            other->RemoveItem(added);
    });

    for (const Adder by : {Adder::Veto, Adder::Handler}) {
        for (const auto& test : cases) {
            fill("A B C D");
            // The case before may have deleted X, so each case starts with a new one and a new
            // pointer.
            other->RemoveAllItems(false);
            QStandardItem* stranger = other->AddItem(L"X", {});
            adder = by;
            added = test.own ? item("B") : stranger;
            removes = test.removed;
            EXPECT_THAT(drop("A", kOn, "C"), testing::EndsWith(test.moved));
            EXPECT_EQ(outline(), test.outline);
            EXPECT_EQ(other->Count(), !test.own && test.removed ? 0 : 1);
        }
    }
}

TEST_F(TreeDrop, HandlersAreNotHandedTheItemsThatTheVetoRemoved)
{
    // A drop whose items were all removed by the veto still runs to its end and sends both
    // signals, with an empty list.
    const struct {
        const char *removed, *signalled, *outline;
    } cases[] = {
        {"A", "moving(C, B, into) moved(C, B, into)", "C(B) D"},
        {"A B", "moving(C, , into) moved(C, , into)", "C D"},
    };
    QString victims;
    tree->SetDragAndDropCanMove([&](QStandardItem*, auto&, bool) {
        for (const QString& name : victims.split(' '))
            tree->RemoveItem(item(name));
        return true;
    });
    for (const auto& test : cases) {
        fill("A B C D");
        victims = test.removed;
        // The log's handler reads the text of every item that it is handed.
        EXPECT_THAT(drop("A B", kOn, "C"), testing::EndsWith(test.signalled));
        EXPECT_EQ(outline(), test.outline);
    }
}

TEST_F(TreeDrop, ItemsThatTheVetoOrAHandlerAddsAndFreesAreNotRead)
{
    const test::Form otherForm(test::widgetXml("QTreeView", "tree"));
    const auto other = otherForm.control<TreeView>("tree");
    // Steps in order: +N hands N on, -N removes N from its tree. Every N is looked up before the first step, so that
    // "-B +B1" hands on a freed item. X(X1) is the other tree.
    const struct {
        // Removing B frees B1 as well, so "+B1 -B" leaves a dead item in the list. "+A1" hands on
        // a child of the dragged A: moving names both, but A1 travels inside A and moved names A
        // alone. In "+B1 -A" the added B1 moves without the item that was dragged. "+D -C" removes
        // the target, so nothing moves at all.
        const char *steps, *outline, *moving, *moved;
    } cases[] = {
        {"+B1 -B1", "B C(A(A1)) D", "moving(C, A, into)", "moved(C, A, into)"},
        {"+B1 -B", "C(A(A1)) D", "moving(C, A, into)", "moved(C, A, into)"},
        {"-B +B1", "C(A(A1)) D", "moving(C, A, into)", "moved(C, A, into)"},
        {"+X1 -X", "B(B1) C(A(A1)) D", "moving(C, A, into)", "moved(C, A, into)"},
        {"+X1", "B(B1) C(A(A1)) D", "moving(C, A, into)", "moved(C, A, into)"},
        {"+B -B1", "C(A(A1) B) D", "moving(C, A B, into)", "moved(C, A B, into)"},
        {"+B1 -A", "B C(B1) D", "moving(C, B1, into)", "moved(C, B1, into)"},
        {"+A1 +B1 -B", "C(A(A1)) D", "moving(C, A A1, into)", "moved(C, A, into)"},
        {"+D -C", "A(A1) B(B1) D", "", ""},
    };

    enum class Adder { Veto, Handler };
    Adder adder{};
    QString steps;
    std::map<QString, QStandardItem*> named;
    const auto run = [&](Adder by, std::vector<QStandardItem*>& items) {
        if (adder != by)
            return;
        for (const QString& step : steps.split(' ')) {
            // X and X1 are entered beforehand, because item() searches only this tree.
            if (!named.count(step.mid(1)))
                named[step.mid(1)] = item(step.mid(1));
        }
        // A second pass, since a name could no longer be looked up once a step has removed its
        // item.
        for (const QString& step : steps.split(' ')) {
            QStandardItem* const it = named[step.mid(1)];
            if (step.startsWith('+'))
                items.push_back(it);
            else if (!tree->RemoveItem(it))
                other->RemoveItem(it);
        }
    };
    tree->SetDragAndDropCanMove([&](QStandardItem*, auto& items, bool) {
        run(Adder::Veto, items);
        return true;
    });
    tree->ItemsAboutToMove.connect([&](QStandardItem*, auto& items, bool) { run(Adder::Handler, items); });

    for (const Adder by : {Adder::Veto, Adder::Handler}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(test.steps);
            fill("A(A1) B(B1) C D");
            other->RemoveAllItems(false);
            // Starts the table afresh, as the pointers of the last case belong to items that
            // fill() has replaced.
            named = {{"X", other->AddItem(L"X", {})}};
            named["X1"] = other->AddSubItem(L"X1", {}, named["X"]);
            adder = by;
            steps = test.steps;
            // The log's handler reads every item that it is handed.
            const std::string signalled = drop("A", kOn, "C");
            EXPECT_THAT(signalled, testing::EndsWith(test.moved));
            // The veto has finished before the handlers are called, so they must see its list
            // already cleaned up. A handler changes the list while the signal is under way, so
            // there only the end result is compared.
            if (by == Adder::Veto) {
                // An empty text stands for no moving signal at all, as searching for an empty text
                // would succeed in any log.
                const auto handed = *test.moving ? testing::Matcher<std::string>(testing::HasSubstr(test.moving))
                                                 : testing::Not(testing::HasSubstr("moving"));
                EXPECT_THAT(signalled, handed);
            }
            EXPECT_EQ(outline(), test.outline);
        }
    }
}

TEST_F(TreeDrop, HandlerOfADeselectionMayRemoveItems)
{
    fill("A B C D");
    // Lets the handler act once. The exchange comes last in its condition, so selecting B at the
    // start does not use it up.
    bool removed = false;
    tree->ItemSelectionChanged.connect([&](QStandardItem* changed) {
        // The dragged item leaves the selection as it goes.
        if (tree->GetItemText(changed) == L"B" && !tree->IsSelectedItem(changed) && !std::exchange(removed, true))
            tree->RemoveItem(item("A"));
    });
    view->selectionModel()->select(index("B"), QItemSelectionModel::Select);
    view->dropSelection(label("D"), kBelow);
    EXPECT_TRUE(removed);
    EXPECT_EQ(outline(), "C D B");
}

TEST_F(TreeDrop, DropFromAHandlerOfADropMovesTheItemsOnce)
{
    fill("A B C D");
    // Cleared before the inner drop starts, which sends the same signal and would otherwise drop
    // again without end.
    bool again = true;
    tree->ItemsAboutToMove.connect([&](auto&&...) {
        if (std::exchange(again, false))
            view->dropSelection(label("C"), kBelow);
    });
    // The inner drop runs to its end inside the outer one and replaces A and B by copies below C.
    // The outer drop then finds its items gone and reports an empty list.
    EXPECT_EQ(drop("A B", kOn, "D"),
              "moving(D, A B, into) moving(C, A B, after) moved(C, A B, after) moved(D, , into)");
    EXPECT_EQ(outline(), "C A B D");
}

TEST_F(TreeDrop, DropFromAHandlerWhileTheItemsAreOnTheirWayDoesNothing)
{
    // A drop of A and B into D, during which a handler drops the selection below C.
    for (const std::string where : {"expanded", "joined", "left"}) {
        SCOPED_TRACE(where);
        fill("A B C D");
        // A closed D has to be opened by the drop, which gives the handler its "expanded" moment.
        tree->SetExpanded(item("D"), false);
        view->selectionModel()->select(index("A"), QItemSelectionModel::Select);
        view->selectionModel()->select(index("B"), QItemSelectionModel::Select);
        signalled();
        bool again = true;
        // Runs the inner drop once, at the moment under test.
        const auto dropAt = [&](const std::string& signal) {
            if (signal == where && std::exchange(again, false))
                view->dropSelection(label("C"), kBelow);
        };
        const auto expanded = tree->ItemExpanded.connect([&](auto&&...) { dropAt("expanded"); });
        // Copies are selected as they arrive and sources deselected as they go, so the state of
        // the item tells "joined" from "left".
        const auto selection = tree->ItemSelectionChanged.connect(
            [&](QStandardItem* changed) { dropAt(tree->IsSelectedItem(changed) ? "joined" : "left"); });
        view->dropSelection(label("D"), kOn);
        // Shows that the inner drop was really tried; without this the test would also pass if the
        // signal never came.
        EXPECT_FALSE(again);
        EXPECT_THAT(signalled(), testing::EndsWith("moved(D, A B, into)"));
        EXPECT_EQ(outline(), "C D(A B)");
        // Both handlers refer to variables of this round and have to go before it ends.
        tree->ItemExpanded.disconnect(expanded);
        tree->ItemSelectionChanged.disconnect(selection);
    }
}

/// Offscreen, Qt's drag ends as soon as it starts; on a display it runs an event loop, in which handlers and timers go
/// on. This runs such a loop, which calls `inLoop`, while the view starts its drag: when Qt makes the drag, a child of
/// the view.
class DragLoop : public QObject
{
public:
    explicit DragLoop(std::function<void()> inLoop)
        : m_inLoop(std::move(inLoop))
    {}

protected:
    // Watches without taking part: it gives false, so the view still receives every event.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto* added = event->type() == QEvent::ChildAdded ? static_cast<QChildEvent*>(event) : nullptr;
        // Qt's drag object is no widget, which sets it apart from child widgets. The flag is set
        // before the loop runs, so a child added meanwhile cannot start a second loop.
        if (added && !added->child()->isWidgetType() && !std::exchange(m_ran, true)) {
            QEventLoop loop;
            // A timer of 0 fires only once exec() is running, so inLoop is called from within the
            // loop. The loop then lasts another 20 ms, so that whatever inLoop has queued gets its
            // turn.
            QTimer::singleShot(0, &loop, [&] {
                m_inLoop();
                QTimer::singleShot(kDragMs, &loop, &QEventLoop::quit);
            });
            loop.exec();
        }
        return false;
    }

private:
    static constexpr int kDragMs = 20;

    std::function<void()> m_inLoop;
    bool m_ran = false;
};

TEST_F(TreeDrop, WindowDeletedLaterDuringTheDragGoesOnceTheDragIsOver)
{
    constexpr int kHeldMs = 250;
    fill("A B");
    const QPoint from = label("A");
    QElapsedTimer held;
    press(from);
    // Started after the press, so the time measured is no longer than the button has really been
    // down.
    held.start();
    // A drag starts only once the button has been held for a moment.
    ASSERT_TRUE(test::waitUntil([&] { return held.elapsed() > kHeldMs; }));

    bool dragged = false;
    DragLoop loop([&] {
        dragged = true;
        form.window()->deleteLater();
    });
    view->installEventFilter(&loop);
    // The first move readies the drag, the second starts it.
    for (const int down : {1, 40}) {
        // A move changes no button, hence NoButton, but the left one is still held. Without that
        // the view would see no drag.
        QMouseEvent move(QEvent::MouseMove, from + QPoint(0, down), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &move);
    }
    ASSERT_TRUE(dragged);
    // The loop ran on for a while after deleteLater, so the deletion had its chance. The window
    // must still be there, because the view is in the middle of its drag.
    ASSERT_NE(form.window(), nullptr);
    view->removeEventFilter(&loop);
    test::flushEvents();
    EXPECT_EQ(form.window(), nullptr);
}

/// Where a handler deletes the tree, and the signals of a drop of A and B into D up to there.
struct Deletion {
    const char *where, *signalled;
};

// GoogleTest finds this by its name and then shows the place in its messages instead of the raw
// bytes of the struct.
void PrintTo(const Deletion& deletion, std::ostream* out)
{
    *out << deletion.where;
}

class TreeDeletedInADrop : public TreeDrop, public testing::WithParamInterface<Deletion>
{
};

// Destroys the widgets from inside one of the drop's callbacks. The drop then has to return
// without touching the tree or sending another signal, so the log must end at that point.
TEST_P(TreeDeletedInADrop, StopsTheDrop)
{
    fill("A B C D");
    tree->SetExpanded(item("D"), false);
    view->selectionModel()->select(index("A"), QItemSelectionModel::Select);
    view->selectionModel()->select(index("B"), QItemSelectionModel::Select);
    const std::string where = GetParam().where;
    const auto deleteAt = [&](const std::string& signal) {
        // Once the window is gone there is nothing left to destroy, so a further call does
        // nothing.
        if (signal == where && form.window())
            form.destroyWidgets();
    };
    // The veto comes before the first signal, which is why its case expects an empty log.
    tree->SetDragAndDropCanMove([&](auto&&...) {
        deleteAt("veto");
        return true;
    });
    tree->ItemsAboutToMove.connect([&](auto&&...) { deleteAt("moving"); });
    tree->ItemExpanded.connect([&](auto&&...) { deleteAt("expanded"); });
    // A copy joins the selection, and then its source leaves it.
    tree->ItemSelectionChanged.connect(
        [&](QStandardItem* changed) { deleteAt(tree->IsSelectedItem(changed) ? "joined" : "left"); });
    tree->ItemsMoved.connect([&](auto&&...) { deleteAt("moved"); });

    // Drops the signals of the two selections above.
    signalled();
    view->dropSelection(label("D"), kOn);
    EXPECT_EQ(form.window(), nullptr);
    EXPECT_EQ(signalled(), GetParam().signalled);
}

INSTANTIATE_TEST_SUITE_P(
    EachSignal, TreeDeletedInADrop,
    testing::Values(Deletion{"veto", ""}, Deletion{"moving", "moving(D, A B, into)"},
                    Deletion{"expanded", "moving(D, A B, into) expanded(D)"},
                    Deletion{"joined", "moving(D, A B, into) expanded(D) selection(A)"},
                    Deletion{"left", "moving(D, A B, into) expanded(D) selection(A) selection(A)"},
                    Deletion{"moved",
                             "moving(D, A B, into) expanded(D) selection(A) selection(A) selection(B) selection(B) "
                             "moved(D, A B, into)"}),
    [](const testing::TestParamInfo<Deletion>& info) { return std::string(info.param.where); });

} // namespace
} // namespace VUVUre
