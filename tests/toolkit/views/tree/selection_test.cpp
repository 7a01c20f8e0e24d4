/*
 * Checks which items a tree selects, and in what order it reports them, for clicks, keys, direct
 * calls and removals, with single and with multiple selection. Input goes to the view or its
 * viewport. Results are read from the signal log, from the outline and from selected(), which
 * lists items in the order they were selected. Reading the log empties it, so calls to signalled()
 * split a test into steps. Several tests change or destroy the tree from inside its own signal
 * handlers.
 */
#include "tests/toolkit/views/tree/tree_fixture.h"
#include "toolkit/controls/popups/context_menu.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using TreeSelection = test::TreeFixture;

// Turns multi-selection on before filling the tree, so the log is empty when a test starts. A test
// that needs another shape calls fill() again, and the mode stays on.
class TreeMultiSelection : public test::TreeFixture
{
protected:
    TreeMultiSelection()
    {
        tree->SetMultiSelection(true);
        fill("A(A1 A2) B C D");
    }
};

TEST_F(TreeSelection, ClicksAndKeysAreReported)
{
    fill("A(A1) B");
    click(label("A"));
    EXPECT_EQ(signalled(), "selection(A) clicked(A)");

    std::vector<std::string> seen;
    // Records the selection as it stands during each signal. The results "" and "B" show that A is
    // already deselected when its signal fires, and that B is not selected until after that.
    const auto connection = tree->ItemSelectionChanged.connect([&](QStandardItem*) { seen.push_back(selected()); });
    doubleClick(label("B"));
    EXPECT_EQ(signalled(), "selection(A) selection(B) clicked(B) double(B)");
    EXPECT_THAT(seen, ElementsAre("", "B"));
    tree->ItemSelectionChanged.disconnect(connection);

    click(expander("A"));
    EXPECT_FALSE(tree->IsExpanded(item("A")));
    tree->SetExpanded(item("A"), true);
    // Up from B reaches A1 because A has been expanded again; the click on the expander selected
    // nothing.
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(signalled(), "collapsed(A) expanded(A) selection(B) selection(A1) key(28)");

    tree->SelectItem(item("A1"), false);
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(tree->CurrentItem(), nullptr);
}

TEST_F(TreeSelection, RightClickOpensTheMenuOnlyOnAnItem)
{
    fill("A");
    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(view);
    menu->AddItem(L"Rename", [] {});
    tree->InsertContextMenu(menu);
    int opened = 0;
    QTimer closer;
    closer.callOnTimeout([&opened] {
        if (QWidget* popup = QApplication::activePopupWidget())
            opened += popup->close();
    });
    // A timer with no interval fires whenever an event loop is idle, so the popup gets closed even
    // if showing the menu runs a loop of its own inside the click.
    closer.start(0);

    click(emptySpace(), {}, Qt::RightButton);
    test::flushEvents();
    EXPECT_EQ(signalled(), "");
    EXPECT_EQ(opened, 0);
    click(label("A"), {}, Qt::RightButton);
    EXPECT_TRUE(test::waitUntil([&] { return opened == 1; }));
    EXPECT_EQ(signalled(), "selection(A) right(A)");
}

TEST_F(TreeMultiSelection, ShiftSelectsARunOfSiblings)
{
    click(label("C"));
    EXPECT_EQ(signalled(), "start selection(C) clicked(C) finish");
    // The run starts at C. A1 is no sibling of C, and the expander and the empty space are not
    // labels, so these three clicks log nothing, not even start, and C remains the starting point.
    click(label("A1"), Qt::ShiftModifier);
    click(expander("A"), Qt::ShiftModifier);
    click(emptySpace(), Qt::ShiftModifier);
    EXPECT_EQ(signalled(), "");

    click(label("A"), Qt::ShiftModifier);
    EXPECT_EQ(signalled(), "start selection(B) selection(A) clicked(A) finish");
    EXPECT_EQ(selected(), "C B A");
    EXPECT_EQ(tree->CurrentItem(), item("A"));

    // The run is drawn again from C, not from A, so B and A drop out.
    click(label("D"), Qt::ShiftModifier);
    EXPECT_EQ(selected(), "C D");
    click(label("B"));
    EXPECT_EQ(selected(), "B");
}

TEST_F(TreeMultiSelection, EachShiftRunReplacesTheLastInTheOrderOfItsWalk)
{
    fill("A B C D E F");
    click(label("D"));
    signalled();
    click(label("B"), Qt::ShiftModifier);
    EXPECT_EQ(signalled(), "start selection(C) selection(B) clicked(B) finish");
    // The old run is deselected first, in the order it was selected (D, C, B), and then the new
    // one is walked from D to F. D is therefore reported twice although it ends up selected.
    click(label("F"), Qt::ShiftModifier);
    EXPECT_EQ(signalled(), "start selection(D) selection(C) selection(B) selection(D) selection(E) selection(F) "
                           "clicked(F) finish");
    EXPECT_EQ(selected(), "D E F");
    click(label("A"), Qt::ShiftModifier);
    EXPECT_EQ(signalled(), "start selection(D) selection(E) selection(F) selection(D) selection(C) selection(B) "
                           "selection(A) clicked(A) finish");
    EXPECT_EQ(selected(), "D C B A");
    EXPECT_EQ(tree->CurrentItem(), item("A"));

    // C leaves the run D C B A and F joins it, giving D B A F. The plain click on E then deselects
    // those four in that order.
    click(label("C"), Qt::ControlModifier);
    click(label("F"), Qt::ControlModifier);
    signalled();
    click(label("E"));
    EXPECT_EQ(signalled(), "start selection(D) selection(B) selection(A) selection(F) selection(E) clicked(E) finish");
    EXPECT_EQ(selected(), "E");
}

TEST_F(TreeMultiSelection, ControlTogglesButNeverSelectsBelowASelectedItem)
{
    click(label("A1"), Qt::ControlModifier);
    EXPECT_EQ(signalled(), "start selection(A1) clicked(A1) finish");
    click(label("B"), Qt::ControlModifier);
    // Selecting A drops its child A1, so B A remains.
    click(label("A"), Qt::ControlModifier);
    EXPECT_EQ(selected(), "B A");
    signalled();

    // A2 lies below the selected A and is refused: start is logged, but no selection, click or
    // finish.
    click(label("A2"), Qt::ControlModifier);
    EXPECT_EQ(signalled(), "start");
    click(label("B"), Qt::ControlModifier);
    EXPECT_EQ(signalled(), "start selection(B) clicked(B) finish");
    EXPECT_EQ(selected(), "A");
}

TEST_F(TreeMultiSelection, SelectItemKeepsAncestorsAndDescendantsApart)
{
    // A1 joins B, A then replaces its child A1, and A2 is refused below A. Leaving multi-selection
    // keeps just B, the item selected first.
    click(label("B"));
    for (const char* name : {"A1", "A", "A2"})
        tree->SelectItem(item(name), true);
    EXPECT_EQ(selected(), "B A");
    tree->SetMultiSelection(false);
    EXPECT_EQ(selected(), "B");
}

TEST_F(TreeMultiSelection, ShiftArrowsGrowAndShrinkTheRun)
{
    click(label("B"));
    // B is the fixed end. The third Down has no sibling after D to move to. The last Up passes B
    // and takes its sibling A, not A2, which is the row directly above.
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Down, "B C"}, {Qt::Key_Down, "B C D"}, {Qt::Key_Down, "B C D"},
        {Qt::Key_Up, "B C"},   {Qt::Key_Up, "B"},       {Qt::Key_Up, "B A"},
    };
    for (const auto& [key, expected] : steps) {
        QTest::keyClick(view, key, Qt::ShiftModifier);
        EXPECT_EQ(selected(), expected);
    }
}

TEST_F(TreeMultiSelection, MovingWithTheButtonDownSelectsNothing)
{
    press(label("B"));
    // Built by hand with the left button held, as during a drag; it must not stretch the selection
    // from B to D.
    QMouseEvent move(QEvent::MouseMove, label("D"), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view->viewport(), &move);
    EXPECT_EQ(selected(), "B");
}

TEST_F(TreeMultiSelection, PlainClickHitsItsItemWhenTheOldSelectionIsScrolledAway)
{
    // These 101 rows cannot fit into the view, so the selected first x is out of sight after the
    // scroll. If the press scrolled back to it, another row would lie under the pointer.
    fill(QString("x ").repeated(100) + "Z");
    click(label("x"), Qt::ControlModifier);
    view->scrollToBottom();
    click(label("Z"));
    EXPECT_EQ(selected(), "Z");
}

TEST_F(TreeMultiSelection, PressKeepsASelectionThatCanBeDragged)
{
    tree->EnableRowsDragAndDrop(true);
    for (const char* name : {"B", "C", "D"})
        click(label(name), Qt::ControlModifier);
    // With dragging on, a press on a selected item must leave all three selected so that they can
    // be dragged together. Narrowing to C waits for the release.
    press(label("C"));
    EXPECT_EQ(selected(), "B C D");
    release(label("C"));
    EXPECT_EQ(selected(), "C");
}

TEST_F(TreeMultiSelection, HandlersMayRemoveTheItemsInPlay)
{
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
        fill("A B C D");
        click(label("A"));
        // D is removed after its click has begun but before it is selected. The point was worked
        // out earlier, so the release still has somewhere to land.
        const auto connection = tree->MultiSelectionStarted.connect([this] { tree->RemoveItem(item("D")); });
        click(label("D"), modifier);
        tree->MultiSelectionStarted.disconnect(connection);
        EXPECT_EQ(outline(), "A B C");
    }
}

TEST_F(TreeMultiSelection, HandlersOfARunMayRemoveItsItemsOrDestroyTheTree)
{
    fill("A B C D E");
    click(label("A"));
    bool removed = false;
    auto connection = tree->ItemSelectionChanged.connect([&](QStandardItem* changed) {
        // The exchange lets the handler act on the first signal alone. That signal must be for B,
        // which means D goes while the run from A to E is still being walked.
        if (!std::exchange(removed, true) && changed == item("B"))
            tree->RemoveItem(item("D"));
    });
    click(label("E"), Qt::ShiftModifier);
    tree->ItemSelectionChanged.disconnect(connection);
    EXPECT_EQ(outline(), "A B C E");
    EXPECT_EQ(selected(), "A B C E");

    connection = tree->ItemSelectionChanged.connect([this](QStandardItem*) { form.destroyWidgets(); });
    // A press without a release, because the handler destroys the view that a release would be
    // sent to.
    press(label("A"), Qt::ShiftModifier);
    EXPECT_EQ(form.window(), nullptr);
}

TEST_F(TreeMultiSelection, RemovalReportsTheDeselectionOfItsSubtreeAlone)
{
    fill("A(A1 A2) B C D");
    click(label("B"));
    click(label("D"), Qt::ShiftModifier);
    click(label("A2"), Qt::ControlModifier);
    signalled();
    bool stillSelected = false;
    // Notes whether an item still counts as selected while its own deselection is being reported.
    tree->ItemSelectionChanged.connect([&](QStandardItem* changed) { stillSelected |= tree->IsSelectedItem(changed); });
    tree->RemoveItem(item("C"));
    EXPECT_FALSE(stillSelected);
    EXPECT_EQ(signalled(), "removed(C) selection(C)");
    EXPECT_EQ(selected(), "B D A2");
    // A was not selected itself, so its removal reports A2 alone.
    tree->RemoveItem(item("A"));
    EXPECT_EQ(signalled(), "removed(A) selection(A2)");
    EXPECT_EQ(selected(), "B D");
}

TEST_F(TreeMultiSelection, HandlersOfARemovalsDeselectionMayChangeTheTree)
{
    // Each handler is paired with the outline at the same position. The second removes C again
    // from within C's own removal; item("C") would throw if C had already left the model.
    const std::function<void()> handlers[] = {
        [this] { tree->RemoveItem(item("B")); },
        [this] { tree->RemoveItem(item("C")); },
        [this] { tree->RemoveAllItems(false); },
        [this] { form.destroyWidgets(); },
    };
    const char* const outlines[] = {"A(A1 A2) D", "A(A1 A2) B D", "", ""};
    for (int handler = 0; handler < 4; ++handler) {
        fill("A(A1 A2) B C D");
        tree->SelectItem(item("C"), true);
        bool ran = false;
        const auto connection = tree->ItemSelectionChanged.connect([&](QStandardItem*) {
            // The handler's own changes may fire this signal again, so it runs once per round.
            if (!std::exchange(ran, true))
                handlers[handler]();
        });
        tree->RemoveItem(item("C"));
        // This round must come last: the tree's widgets are gone, so there is nothing to refill or
        // compare.
        if (handler == 3) {
            EXPECT_EQ(form.window(), nullptr);
            break;
        }
        tree->ItemSelectionChanged.disconnect(connection);
        EXPECT_EQ(outline(), outlines[handler]) << "handler " << handler;
    }
}

} // namespace
} // namespace VUVUre
