/*
 * Follows the editing of a cell from the double click that opens an editor to the signals that
 * report its end. The fixture logs ItemChanged, EditFinished and ItemEdited in the order in which
 * they arrive, so the tests check the sequence as well as the contents. A committed text is stored
 * and reported as changed before the edit is reported, while a cancelled edit names the old text
 * twice and changes nothing. Further tests let sorting, deletion or a handler interfere while the
 * editor is open.
 */
#include "tests/toolkit/views/list/list_fixture.h"
#include "toolkit/controls/combo_boxes/combo_box.h"
#include "toolkit/controls/edits/edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>

#include <functional>
#include <optional>

namespace VUVUre {
namespace {

using Editable = ListBox::Editable;
using EditMode = ListBox::EditMode;

// Starts with two rows of two columns, of which only the first column can be edited. The handlers
// are connected after the rows have been added, so the log is empty when a test begins.
class ListEditing : public ListTest
{
protected:
    ListEditing()
    {
        list->SetColumnsCount(2);
        list->SetEditItems(Editable::FirstColumn);
        list->AddItemEx({L"a", L"1"}, {});
        list->AddItemEx({L"b", L"2"}, {});
        list->EditorCreated.connect([this](int row, Edit*) { editorRows.push_back(row); });
        list->CellEditorCreated.connect([this](int, int, BaseGUIObject* control) { opened = control->controlType(); });
        log.watch(list->ItemChanged, "changed").watch(list->EditFinished, "finished").watch(list->ItemEdited, "edited");
    }

    // Sends the keys to the widget that has the focus, so an editor must already be open. press()
    // goes through the window instead.
    void type(const QString& text) const { QTest::keyClicks(QApplication::focusWidget(), text); }

    std::vector<int> editorRows;
    std::optional<ControlType> opened;
};

// Editing needs the consent of the list, the column and the cell: a None at one level is not
// overruled by an Edit at another. Where editing is allowed, a ComboBox asked for by either the
// column or the cell wins over Edit.
TEST_F(ListEditing, ModesOfListColumnAndCellChooseTheEditor)
{
    const struct {
        Editable editable;
        int column;
        std::optional<EditMode> ofColumn;
        std::optional<EditMode> ofCell;
        std::optional<ControlType> editor;
    } cases[] = {
        {Editable::None, 0, {}, {}, {}},
        {Editable::FirstColumn, 0, {}, {}, ControlType::Edit},
        {Editable::FirstColumn, 1, {}, EditMode::Edit, {}},
        {Editable::AllColumns, 1, {}, {}, ControlType::Edit},
        {Editable::AllColumns, 1, {}, EditMode::None, {}},
        {Editable::AllColumns, 1, EditMode::None, EditMode::Edit, {}},
        {Editable::AllColumns, 1, EditMode::Edit, EditMode::ComboBox, ControlType::ComboBox},
        {Editable::AllColumns, 1, EditMode::ComboBox, EditMode::Edit, ControlType::ComboBox},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Also closes the editor that the previous case left open, and the new row starts without
        // a mode for its cells.
        list->Clear();
        fill(L"a");
        list->SetEditItems(each.editable);
        if (each.ofColumn)
            list->SetColumnEditMode(each.column, *each.ofColumn);
        if (each.ofCell)
            list->SetItemEditMode(0, each.column, *each.ofCell);

        opened.reset();
        doubleClick(onCell(0, each.column));
        EXPECT_EQ(opened, each.editor);
    }
    // Four of the cases open an editor, but EditorCreated reports only the text field in the first
    // column. CellEditorCreated reports them all.
    EXPECT_THAT(editorRows, ElementsAre(0));
}

// The arguments of "edited" are the row, the column, the old text and the new one. Leaving by
// Enter, by a click or by a new selection commits; the other ways drop the typed x.
TEST_F(ListEditing, EveryWayOutIsReportedOnce)
{
    const std::vector<std::string> committed{"changed(0)", "finished(0)", "edited(0, 0, a, x)"};
    const std::vector<std::string> cancelled{"finished(0)", "edited(0, 0, a, a)"};
    const auto turnWheel = [&] {
        // An angle of -120 is one notch of an ordinary wheel, turned towards the user.
        QWheelEvent turn(belowRows(), {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(table->viewport(), &turn);
    };
    const struct {
        const char* name;
        std::function<void()> leave;
        std::vector<std::string> expected;
    } cases[] = {
        {"Enter", [&] { press(Qt::Key_Return); }, committed},
        {"click elsewhere", [&] { click(onCell(1)); }, committed},
        {"SetSel", [&] { list->SetSel(1, true); }, committed},
        {"Escape", [&] { press(Qt::Key_Escape); }, cancelled},
        {"wheel", turnWheel, cancelled},
        {"ShowSelection", [&] { list->ShowSelection(true); }, cancelled},
        {"Clear", [&] { list->Clear(); }, cancelled},
    };
    for (const auto& [name, leave, expected] : cases) {
        SCOPED_TRACE(name);
        // Undoes the text that the previous case may have committed. This is itself a change, so
        // the log is emptied afterwards. Clear has to be the last case, since it removes the rows
        // that the others need.
        list->SetItemText(0, L"a");
        log.take();
        doubleClick(onCell(0));
        type("x");
        leave();
        test::flushEvents();
        EXPECT_EQ(log.take(), expected);
        EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr);
    }
}

// Both reports for the first cell come before those for the second. EditFinished is absent in this
// mode, although it is reported when only the first column can be edited.
TEST_F(ListEditing, TabFinishesOneCellBeforeItOpensTheNext)
{
    list->SetEditItems(Editable::AllColumns);
    doubleClick(onCell(0));
    type("x");
    press(Qt::Key_Tab);
    type("y");
    press(Qt::Key_Return);
    EXPECT_THAT(log.take(), ElementsAre("changed(0)", "edited(0, 0, a, x)", "changed(0)", "edited(0, 1, 1, y)"));
}

// The new text x sorts behind b, so the commit moves the row from 0 to 1 and all three signals
// name the new place.
TEST_F(ListEditing, RowIsReportedWhereSortingHasPutIt)
{
    list->SortColumn(0, ListBox::SortMode::Ascending, true);
    doubleClick(onCell(0));
    type("x");
    press(Qt::Key_Return);
    EXPECT_THAT(log.take(), ElementsAre("changed(1)", "finished(1)", "edited(1, 0, a, x)"));
}

TEST_F(ListEditing, DeletingTheEditedRowOfASortedListSparesTheOthers)
{
    list->SortColumn(0, ListBox::SortMode::Ascending, true);
    doubleClick(onCell(0));
    type("x");
    // The edit has to be cancelled before the row goes. Committing x would move the edited row to
    // 1, and the deletion of row 0 would then hit b.
    EXPECT_TRUE(list->DeleteItems(0, 1));
    EXPECT_EQ(texts(), L"b");
    EXPECT_THAT(log.take(), ElementsAre("finished(0)", "edited(0, 0, a, a)"));
}

// The row vanishes while its editor is still being set up. No editor may remain, and no end of an
// edit is reported.
TEST_F(ListEditing, HandlerMayRemoveTheRowAsItsEditorOpens)
{
    list->EditorCreated.connect([&](int row, Edit*) { list->DeleteItem(row); });
    doubleClick(onCell(1));
    EXPECT_EQ(texts(), L"a");
    EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr);
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(ListEditing, ComboBoxIsFilledByTheHandler)
{
    list->SetColumnEditMode(0, EditMode::ComboBox);
    list->CellEditorCreated.connect([](int, int, BaseGUIObject* control) {
        // The cast to a reference throws if the control is of another type, so a wrong editor
        // cannot go unnoticed.
        auto& choices = dynamic_cast<ComboBox&>(*control);
        choices.AddItem(L"first", {});
        choices.AddItem(L"second", {});
    });
    doubleClick(onCell(1));
    // The first choice is current when the box opens, so one step down reaches the second.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_THAT(log.take(), ElementsAre("changed(1)", "finished(1)", "edited(1, 0, b, second)"));
}

TEST_F(ListEditing, FramelessEditorLiesOverTheTextUnselected)
{
    list->SetEditItems(Editable::FirstColumnFrameless);
    list->SetColumnName(0, L"Name");
    addPicture(1, Qt::red);
    doubleClick(onCell(1));

    const auto* field = table->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    // The selection may go only after the editor has opened, so the test waits for it.
    EXPECT_TRUE(test::waitUntil([&] { return !field->hasSelectedText(); }));
    EXPECT_EQ(field->text(), "b");
    EXPECT_FALSE(field->hasFrame());
    // Converts the field's place from the table's coordinates to the viewport's. The column name
    // shows the header, which makes the two differ in height.
    const QRect area = field->geometry().translated(-table->viewport()->pos());
    EXPECT_EQ(area.top(), cellRect(1).top());
    EXPECT_EQ(area.right(), cellRect(1).right());
    // The picture is 16 pixels wide, and the field has to begin to the right of it.
    EXPECT_GT(area.left(), 16);
}

// While an editor is open, the highlight takes the background colour, so the selection does not
// show. The end of the edit brings the highlight back, unless ShowSelection(false) had hidden it
// before.
TEST_F(ListEditing, HighlightComesBackAndLeavesTheColoursAlone)
{
    const auto color = [&](QPalette::ColorRole role) { return table->palette().color(role); };
    const QColor highlight = color(QPalette::Highlight);
    const QColor base = color(QPalette::Base);
    list->SetBackgroundColor(0x00FF00);

    doubleClick(onCell(0));
    EXPECT_EQ(color(QPalette::Highlight), QColor(Qt::green));
    press(Qt::Key_Escape);
    EXPECT_EQ(color(QPalette::Highlight), highlight);
    EXPECT_EQ(color(QPalette::Base), QColor(Qt::green));

    list->ShowSelection(false);
    doubleClick(onCell(0));
    press(Qt::Key_Escape);
    EXPECT_EQ(color(QPalette::Highlight), QColor(Qt::green));

    // Showing the selection again also drops the background colour set above: Base returns to its
    // first value.
    list->ShowSelection(true);
    EXPECT_EQ(color(QPalette::Highlight), highlight);
    EXPECT_EQ(color(QPalette::Base), base);
}

} // namespace
} // namespace VUVUre
