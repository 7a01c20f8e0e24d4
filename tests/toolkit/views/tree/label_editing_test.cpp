/*
 * Drives in-place label editing with key events and direct calls, and checks each step as one
 * string of signals in the order they fired. A test fills the tree from an outline, opens an
 * editor with EditLabel, and ends the edit by key, by EndEditLabel, by a new current item or by
 * removal. signalled() empties the log as it reads, so a bare call to it drops the signals of the
 * setup.
 */
#include "tests/toolkit/views/tree/tree_fixture.h"
#include "toolkit/controls/edits/edit.h"

#include <QApplication>
#include <QLineEdit>

namespace VUVUre {
namespace {

using TreeEditing = test::TreeFixture;

// Gives null when nothing has the focus or when the focus is on another kind of widget, so
// waitUntil can poll it.
QLineEdit* focusedEditor()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

TEST_F(TreeEditing, TypingReplacesTheLabelAndReportsTheOldOne)
{
    fill("P(A B)");
    const Edit* editor = tree->EditLabel(item("A"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(signalled(), "editStarted(A) editor(A, edit)");
    // visualRect counts from the viewport, so the viewport's offset within the view is added
    // before the comparison.
    const QRect row = view->visualRect(index("A")).translated(view->viewport()->pos());
    EXPECT_EQ(editor->GetWndPtr()->geometry(), row.adjusted(-1, -1, 1, 1));

    // Keeps key(...) entries for the typed keys out of the log.
    const auto keys = tree->KeyReleased.blockScoped();
    QTest::keyClicks(focusedEditor(), "X");
    QTest::keyClick(focusedEditor(), Qt::Key_Return);
    test::flushEvents();
    // The item is described once its text has changed, hence edited(X, A, X): item, old label, new
    // label.
    EXPECT_THAT(signalled(), testing::StartsWith("text(X, X) edited(X, A, X) editFinished(X)"));

    // Return has already ended the edit, so this call must add nothing to the log.
    tree->EndEditLabel(true);
    tree->SetItemText(item("X"), L"Y");
    EXPECT_EQ(signalled(), "text(Y, Y) edited(Y, X, Y)");
}

TEST_F(TreeEditing, SecondLabelWaitsForTheFirst)
{
    fill("A B");
    Edit* editor = tree->EditLabel(item("A"));
    editor->SetText(L"X");
    EXPECT_EQ(tree->EditLabel(item("B")), nullptr);
    EXPECT_EQ(tree->EditLabel(item("A")), editor);
    tree->EndEditLabel(true);

    tree->EditLabel(item("B"))->SetText(L"discarded");
    tree->EndEditLabel(false);
    test::flushEvents();
    EXPECT_EQ(outline(), "X B");

    tree->DisableEditLabel(item("B"), true);
    EXPECT_EQ(tree->EditLabel(item("B")), nullptr);
}

TEST_F(TreeEditing, ClickOnTheSelectedItemEditsOnlyWhenEnabled)
{
    fill("A");
    doubleClick(label("A"));
    EXPECT_EQ(focusedEditor(), nullptr);

    tree->EnableEditItems(true);
    click(label("A"));
    ASSERT_TRUE(test::waitUntil(focusedEditor));
    QTest::keyClicks(focusedEditor(), "X");
    QTest::keyClick(focusedEditor(), Qt::Key_Escape);
    EXPECT_EQ(outline(), "A");
    EXPECT_THAT(signalled(), testing::HasSubstr("editFinished(A)"));
}

TEST_F(TreeEditing, TabAndANewCurrentItemFinishTheLabelThatWasEdited)
{
    fill("A B C");
    const auto selectionSignals = tree->ItemSelectionChanged.blockScoped();
    tree->SetCurrentItem(item("A"));
    Edit* first = tree->EditLabel(item("A"));
    first->SetText(L"X");
    signalled();

    QTest::keyPress(first->GetWndPtr(), Qt::Key_Tab);
    EXPECT_EQ(signalled(), "text(X, X) edited(X, A, X) editFinished(X) editStarted(B) editor(B, edit)");
    tree->SetCurrentItem(item("C"));
    EXPECT_EQ(signalled(), "editFinished(B)");
}

TEST_F(TreeEditing, RemovalDiscardsWhatWasTyped)
{
    const auto selectionSignals = tree->ItemSelectionChanged.blockScoped();
    // Removing the edited item logs no editFinished, while removing its parent logs it first.
    // Neither logs text or edited, so X was dropped.
    for (const auto& [removed, expected] :
         {std::pair("A", "removed(A)"), std::pair("P", "editFinished(A) removed(P)")}) {
        fill("P(A B) Q");
        tree->SetCurrentItem(item("A"));
        tree->EditLabel(item("A"))->SetText(L"X");
        signalled();
        EXPECT_TRUE(tree->RemoveItem(item(removed)));
        EXPECT_EQ(signalled(), expected);
    }
}

TEST_F(TreeEditing, EditedItemMayBeRemoved)
{
    fill("A B C");
    tree->EditLabel(item("A"));
    tree->RemoveItem(item("A"));
    tree->EndEditLabel(true);
    test::flushEvents();

    // The handler removes the item while EditLabel is still running, so there is nothing left to
    // edit and the result is null. It is disconnected before C is tried, or C would go too.
    const auto connection = tree->EditStarted.connect([this](QStandardItem* edited) { tree->RemoveItem(edited); });
    EXPECT_EQ(tree->EditLabel(item("B")), nullptr);
    tree->EditStarted.disconnect(connection);
    EXPECT_NE(tree->EditLabel(item("C")), nullptr);
}

TEST_F(TreeEditing, SwitchingModesNeitherMultipliesNorCutsConnections)
{
    bool destroyed = false;
    tree->OnDestroyed.connect([&](BaseGUIObject*) { destroyed = true; });
    // The last value is false, so fill() builds ordinary items. A connection made twice would show
    // up as a repeated signal in the log.
    for (const bool on : {true, false, true, false})
        tree->SetVirtualMode(on);
    fill("A");
    click(label("A"));
    tree->EditLabel(item("A"));
    tree->EndEditLabel(false);
    EXPECT_EQ(signalled(), "selection(A) clicked(A) editStarted(A) editor(A, edit) editFinished(A)");

    form.destroyWidgets();
    EXPECT_TRUE(destroyed);
}

} // namespace
} // namespace VUVUre
