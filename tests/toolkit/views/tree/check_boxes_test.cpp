/*
 * Checks how clicks change check marks: down into descendants, up to the parent, and along
 * siblings with Shift. The fixture switches check boxes on before a test body runs. The tests then
 * compare checked(), which names the checked items from top to bottom.
 */
#include "tests/toolkit/views/tree/tree_fixture.h"

namespace VUVUre {
namespace {

class TreeCheckBoxes : public test::TreeFixture
{
protected:
    TreeCheckBoxes() { tree->SetCheckMode(TreeView::CheckModeCheckBoxes); }
};

TEST_F(TreeCheckBoxes, ClickReachesAllDescendantsButOnlyTheParent)
{
    fill("A(B(B1 B2)) C");
    click(box("A"));
    EXPECT_EQ(signalled(), "selection(A) box(A)");
    EXPECT_EQ(checked(), "A B B1 B2");

    // Unchecking B1 takes its parent B along, but A further up stays checked. Checking B1 later
    // works the same way, bringing B back without A.
    click(box("B1"));
    EXPECT_EQ(checked(), "A B2");
    click(box("A"));
    EXPECT_EQ(checked(), "B2") << "B was unchecked already, and shields its children";
    click(box("B1"));
    EXPECT_EQ(checked(), "B B1 B2");
    click(label("C"));
    // Set from code, the state changes for this item alone, and the children keep theirs.
    tree->SetCheck(item("B"), false);
    EXPECT_EQ(checked(), "B1 B2");
}

TEST_F(TreeCheckBoxes, ShiftClickSpreadsOverSiblings)
{
    const struct {
        const char *firstBox, *second;
        bool onBox;
        const char* expected;
    } cases[] = {
        {"A", "C", true, "A B B1 C C1"}, {"A", "C", false, "A B B1 C"},       {"C", "A", true, "P A B B1 C C1"},
        {"A", "Q", true, "A Q"},         {"P", "Q", true, "P A B B1 C C1 Q"},
    };
    for (const auto& [firstBox, second, onBox, expected] : cases) {
        fill("P(A B(B1) C(C1) D) Q");
        // P is checked along with its children only if none is left out. D would stay unchecked
        // and prevent that, so it goes for the run from C to A.
        if (QString(firstBox) != "A")
            tree->RemoveItem(item("D"));
        click(box(firstBox));
        signalled();
        click(onBox ? box(second) : label(second), Qt::ShiftModifier);
        EXPECT_EQ(checked(), expected) << firstBox << " to " << second;
        EXPECT_THAT(signalled(), testing::EndsWith(std::string("clicked(") + second + ") finish"));
    }
}

TEST_F(TreeCheckBoxes, ShiftClickThatUnchecksClearsTheRunButNotItsEnd)
{
    fill("P(A B C)");
    click(box("P"));
    click(label("A"));
    // Starts from the checked A and finds C checked, so it clears the run and with it P, while C
    // keeps its mark.
    click(box("C"), Qt::ShiftModifier);
    EXPECT_EQ(checked(), "C");

    click(label("A"));
    click(box("C"), Qt::ShiftModifier);
    EXPECT_EQ(checked(), "") << "an unchecked item anchors no range";
}

TEST_F(TreeCheckBoxes, ModeExcludesDraggingAndLeavesStatesBehindWithoutBoxes)
{
    EXPECT_FALSE(tree->EnableRowsDragAndDrop(true));
    fill("A(A1)");
    tree->SetCheck(item("A1"), true);
    const int widthWithBox = toQt(tree->GetItemRect(item("A1"), true)).width();

    tree->SetStyle(TreeView::StyleCheckBoxes, 0);
    EXPECT_LT(toQt(tree->GetItemRect(item("A1"), true)).width(), widthWithBox);
    // Without boxes a click at this spot toggles nothing, yet the state set earlier is kept.
    click(box("A1"));
    EXPECT_EQ(checked(), "A1");
    EXPECT_TRUE(tree->IsSetMultiSelection());

    EXPECT_TRUE(tree->EnableRowsDragAndDrop(true));
    tree->SetStyle(0, TreeView::StyleCheckBoxes);
    EXPECT_FALSE(view->dragEnabled());
    click(box("A1"));
    EXPECT_EQ(checked(), "");
}

} // namespace
} // namespace VUVUre
