/*
 * Builds context menus with nested submenus and checks ids, flags, pictures and callbacks, partly
 * by opening the menu and choosing an item by keyboard. The root and its submenus draw ids from
 * one sequence, and queries on the root can find items further down. The QMenu belongs to the
 * window while the ContextMenu is held separately, so either can go first, and the tests cover
 * both orders.
 */
#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "toolkit/controls/popups/context_menu.h"

#include <QMenu>
#include <QTimer>

#include <optional>

using namespace VUVUre;
using testing::ElementsAre;
using testing::IsEmpty;

class Menu : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(menu->Create(window.get())); }

    static void nothing() {}

    QMenu* widget() const { return window->findChild<QMenu*>(); }

    /// Opens the menu and chooses its first item with the keyboard.
    void chooseFirstItem()
    {
        // The timer is set before Show so that it fires while the menu is open. The popup is
        // looked up now, not when the timer fires.
        QTimer::singleShot(0, [popup = widget()] {
            popup->setActiveAction(popup->actions().first());
            QTest::keyPress(popup, Qt::Key_Return);
        });
        menu->Show(10, 10);
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::shared_ptr<ContextMenu> menu = std::make_shared<ContextMenu>();
};

TEST_F(Menu, IdsRunThroughTheTreeAndRefusalsTakeNone)
{
    EXPECT_EQ(menu->AddItem(L"Copy", nothing), 0);
    EXPECT_EQ(menu->AddSeparator(), 1);
    const auto submenu = menu->AddSubmenu(L"More");

    // These four calls are refused and use up no id, so the next item gets 3. "Copy" is a
    // duplicate in this menu but is allowed in the submenu.
    EXPECT_EQ(menu->AddItem(L"Copy", nothing), -1);
    EXPECT_EQ(menu->AddItem(L"", nothing), -1);
    EXPECT_EQ(menu->AddItem(L"No callback", std::function<void()>()), -1);
    EXPECT_EQ(menu->InsertSubmenu(menu->Count(), L"Past the end"), nullptr);

    EXPECT_EQ(submenu->AddItem(L"Copy", nothing), 3);
    EXPECT_EQ(menu->InsertItem(0, L"First", nothing), 4);
    // An index of -1 appends at the end.
    EXPECT_EQ(menu->InsertSeparator(-1), 5);
    EXPECT_NE(menu->InsertSubmenu(1, L"Second"), nullptr);

    std::vector<int> ids;
    // Runs one past the last index on purpose, to see -1 for a position that does not exist. Ids
    // tell the order of creation, not of position: First is 4 but comes first, and the submenu
    // inserted at 1 is 6.
    for (int index = 0; index <= menu->Count(); ++index)
        ids.push_back(menu->GetMenuItemID(index));
    EXPECT_THAT(ids, ElementsAre(4, 6, 0, 1, 2, 5, -1));
    EXPECT_EQ(menu->GetMenuItemIndex(0), 2);
    // Item 3 sits in the submenu, so it has no index in this menu.
    EXPECT_EQ(menu->GetMenuItemIndex(3), -1);
}

TEST_F(Menu, StateAndFlagsReachIntoSubmenus)
{
    const int cut = menu->AddItem(L"Cut", nothing, ItemDisabledIfReadOnly | ItemChecked);
    const auto submenu = menu->AddSubmenu(L"More");
    const int paste = submenu->AddItem(L"Paste", nothing, ItemDisabledIfReadOnly | ItemDisabledIfEmptyClipBoard);
    const int wrap = submenu->AddItem(L"Wrap", nothing, ItemCheckable);
    const int bold = menu->AddItem(L"Bold", nothing, ItemCheckable | ItemChecked);

    EXPECT_THAT(menu->ItemsDisabledIfReadOnly(), ElementsAre(cut, paste));
    EXPECT_THAT(menu->ItemsDisabledIfEmptyClipBoard(), ElementsAre(paste));
    // Cut was added as checked but not as checkable, so it does not count as checked, and
    // CheckItem refuses it below.
    EXPECT_THAT(menu->ItemsChecked(), ElementsAre(bold));
    EXPECT_EQ(menu->GetItemFlags(wrap), 0);

    EXPECT_FALSE(menu->CheckItem(cut, true));
    EXPECT_TRUE(menu->CheckItem(wrap, true));
    // Items of a submenu are listed at the submenu's own place, so wrap comes before bold.
    EXPECT_THAT(menu->ItemsChecked(), ElementsAre(wrap, bold));

    EXPECT_TRUE(menu->EnableItem(paste, false));
    EXPECT_FALSE(menu->IsEnabledItem(paste));
    EXPECT_TRUE(menu->IsEnabledItem(wrap));

    EXPECT_TRUE(menu->RemoveItem(paste));
    EXPECT_FALSE(menu->RemoveItem(paste));
    EXPECT_EQ(submenu->Count(), 1);
    EXPECT_THAT(menu->ItemsDisabledIfReadOnly(), ElementsAre(cut));
}

TEST_F(Menu, RemovedOrOrphanedSubmenuBecomesARoot)
{
    const auto removed = menu->AddSubmenu(L"Removed");
    const auto orphaned = menu->AddSubmenu(L"Orphaned");
    const int inside = removed->AddItem(L"Inside", nothing);

    ASSERT_TRUE(menu->RemoveItem(menu->GetMenuItemID(0)));
    // Once its submenu is detached, the item can no longer be found from the old root.
    EXPECT_FALSE(menu->IsEnabledItem(inside));
    menu.reset();

    // Both submenus outlive the root through their shared pointers and number new items from 0
    // again, as roots of their own.
    EXPECT_EQ(removed->AddItem(L"Later", nothing), 0);
    EXPECT_EQ(orphaned->AddItem(L"Later", nothing), 0);
}

TEST_F(Menu, ChoosingCallsBackTogglesAndShowsTheFirstPictureOfTheNewState)
{
    menu->RemoveItem(menu->AddSeparator());
    int chosen = -1;
    const int id = menu->AddItem(
        L"Wrap", [&](int item) { chosen = item; }, ItemCheckable);
    const auto addPicture = [&](const QColor& color, bool forChecked, std::optional<int> length = {}) {
        const QByteArray png = test::pictureFile({16, 16}, color);
        menu->AddPictureToItem(id, test::bytesOf(png), length.value_or(png.size()), ImageTypes::Unknown, 0, {},
                               forChecked);
    };
    const auto shownColor = [&] { return widget()->actions().first()->icon().pixmap(16).toImage().pixelColor(8, 8); };
    // Lengths of -1 and 0 must be ignored. Had either call counted, yellow would be the first
    // picture for the unchecked state instead of red.
    addPicture(Qt::yellow, false, -1);
    addPicture(Qt::yellow, false, 0);
    addPicture(Qt::red, false);
    addPicture(Qt::green, true);
    // Comes second for the checked state, so green is the one shown after the toggle.
    addPicture(Qt::blue, true);
    EXPECT_EQ(shownColor(), QColor(Qt::red));

    chooseFirstItem();
    EXPECT_EQ(chosen, id);
    EXPECT_TRUE(menu->IsCheckedItem(id));
    EXPECT_EQ(shownColor(), QColor(Qt::green));

    menu->CheckItem(id, false);
    EXPECT_EQ(shownColor(), QColor(Qt::red));
}

TEST_F(Menu, CallbackMayRemoveItsItemThrowOrDestroyTheMenu)
{
    int calls = 0;
    menu->AddItem(L"Remove", [&](int id) { calls += menu->RemoveItem(id); });
    menu->AddItem(L"Destroy", [&] {
        if (++calls == 2)
            throw std::runtime_error("from a callback");
        menu.reset();
    });

    // Each round runs whichever item is first. Round one removes its own item and makes calls 1;
    // round two raises it to 2 and throws, which must not escape from Show; round three raises it
    // to 3 and destroys the menu while Show is still running.
    for (int i = 0; i < 3; ++i)
        chooseFirstItem();

    EXPECT_EQ(calls, 3);
}

TEST_F(Menu, AnswersNeutrallyWithoutAWidget)
{
    const int id = menu->AddItem(L"Wrap", nothing, ItemCheckable);
    // Deleting the window takes its child QMenu along, so this menu has lost its widget, while the
    // other one below never had any. Both must give the same answers.
    window.reset();
    ContextMenu neverCreated;
    EXPECT_FALSE(neverCreated.Create(nullptr));

    for (ContextMenu* each : {menu.get(), &neverCreated}) {
        each->Show(true);
        EXPECT_EQ(each->Count(), -1);
        EXPECT_EQ(each->AddItem(L"Copy", nothing), -1);
        EXPECT_EQ(each->AddSubmenu(L"More"), nullptr);
        EXPECT_FALSE(each->CheckItem(id, true));
        EXPECT_THAT(each->ItemsCheckable(), IsEmpty());
    }
}
