/*
 * Checks what a plug-in adds to the host's windows: task panes, floating toolbars, ribbon buttons
 * and the ball's menu. The tests play the plug-in: they hand callback records and action infos to
 * the Host entry points, then act as the user and check what was called or shown. The records and
 * infos point back to objects of the test through their client pointer, so those objects have to
 * live as long as the host may call through it.
 */
#include "sdk/entries/float_toolbar.h"
#include "sdk/entries/panels.h"
#include "sdk/entries/ribbon.h"
#include "tests/support/test_host.h"
#include "tests/support/user.h"

#include <QAction>
#include <QToolButton>

#include <functional>

namespace {

using devhost::MainWindow;
using test::PdfBuilder;
using testing::ElementsAre;
using testing::IsEmpty;
using PluginWidgets = test::HostTest;

/// A task pane that owns its widget, as the plug-in's do.
struct Pane {
    explicit Pane(const char* paneName)
        : name(paneName)
    {
        // The callbacks are lambdas without captures, so they get their pane back from this
        // pointer. It holds the address of this very object, so a Pane must stay where it is once
        // it is registered.
        record.client = this;
        record.OnTaskPaneViewGetName = [](void* self) { return static_cast<Pane*>(self)->name; };
        record.OnTaskPaneViewCreateHwnd = [](void* self, QWidget* parent) {
            // The host's parent becomes the Qt parent, but the pane owns the widget. A QWidget
            // that is deleted leaves its parent by itself, so the pane may reset this pointer
            // while the parent lives on.
            static_cast<Pane*>(self)->widget = std::make_unique<QWidget>(parent);
            return static_cast<Pane*>(self)->widget.get();
        };
        record.OnTaskPaneViewOnShowTaskPane = [](void* self, QWidget*, int show) {
            static_cast<Pane*>(self)->hear(show ? "show" : "hide");
        };
        record.OnTaskPaneViewOnActive = [](void* self, QWidget*) { static_cast<Pane*>(self)->hear("active"); };
        record.OnTaskPaneViewCanClose = [](void*) { return true; };
        HostAppRegisterTaskPane(&record);
    }

    void hear(const std::string& event)
    {
        // Recorded before the widget may go, so the event that deletes it is in the list as well.
        heard.push_back(event);
        // The host is still inside its callback here, so it gets control back with the widget
        // already gone.
        if (event == deleteOn)
            widget.reset();
    }

    const char* name;
    _zk_taskpaneview_callbacks_ record;
    std::unique_ptr<QWidget> widget;
    std::vector<std::string> heard;
    std::string deleteOn;
};

// The info holds the address of the function, not a copy. A test may therefore assign the function
// after its button was added, and has to keep it alive while the button can be pressed.
_ZK_ActionInfo_ actionCalling(const QString& name, std::function<void()>& function)
{
    _ZK_ActionInfo_ info;
    info.name = name;
    info.client = &function;
    info.execute = [](void* client) { (*static_cast<std::function<void()>*>(client))(); };
    return info;
}

TEST_F(PluginWidgets, PanesTakeTurnsWithinTheirOwnWindow)
{
    MainWindow& window = test::openWindow(desktop());
    Pane first("First");
    Pane second("Second");
    HostAppShowTaskPane("First", true);
    ASSERT_TRUE(first.widget);
    HostAppSetTaskPaneWidth(412);
    test::flushEvents();
    // The pane's width is not all the plug-in's: of the 412 set above, 12 go elsewhere and 400
    // reach the widget. The events are flushed first because the layout settles in the event loop.
    EXPECT_EQ(first.widget->width(), 400);

    HostAppShowTaskPane("Second", true);
    // Showing Second has already taken First's place. First hears a single hide over both calls,
    // and Second must not be hidden by the later one.
    HostAppShowTaskPane("First", false);
    EXPECT_THAT(first.heard, ElementsAre("show", "active", "hide"));
    EXPECT_FALSE(first.widget->isVisible());

    // The entries act on the window opened last, so the next hide goes to a window that does not
    // show Second and leaves it visible in the first one.
    test::openWindow(desktop());
    HostAppShowTaskPane("Second", false);
    EXPECT_TRUE(second.widget->isVisible());

    window.taskPanes().findChild<QToolButton*>("closeButton")->click();
    EXPECT_THAT(second.heard, ElementsAre("show", "active", "hide"));
    EXPECT_FALSE(window.taskPanes().isVisible());
}

TEST_F(PluginWidgets, APaneMayDeleteItsWidgetFromWithinACall)
{
    Pane pane("Pane");
    pane.deleteOn = "show";
    HostAppShowTaskPane("Pane", true);
    // With the widget deleted during the show call, the host must not go on to the active call,
    // and the area for panes stays hidden rather than empty.
    EXPECT_THAT(pane.heard, ElementsAre("show"));
    EXPECT_FALSE(desktop().currentWindow().taskPanes().isVisible());

    // The pane is still registered. Its widget can only come back through the create callback, so
    // this second show proves that the host asks for a new one.
    pane.deleteOn.clear();
    HostAppShowTaskPane("Pane", true);
    EXPECT_TRUE(pane.widget->isVisible());
}

TEST_F(PluginWidgets, TheFloatingToolbarIsBuiltForEachSelection)
{
    std::function<void()> work;
    // The numbers give the places, not the order of adding: First at 0 comes before Last at 4, and
    // Pinned, added later at 2, lands between them.
    std::vector<std::pair<_ZK_ActionInfo_, int>> buttons = {{actionCalling("Last", work), 4},
                                                            {actionCalling("First", work), 0}};
    _zk_floattoolbar_callbacks_ record;
    record.client = &buttons;
    record.OnBuildFloatToolBar = [](void* client, _t_ZK_FloatToolbar* toolbar) {
        for (const auto& [info, position] : *static_cast<decltype(buttons)*>(client))
            HostFloatToolbarAddButton(toolbar, info, position);
    };
    _t_ZK_FloatToolbar* toolbar = HostFloatToolbarMgrGetToolbar(HostFloatToolbarMgrGet(), L"textselection");
    HostFloatToolbarAttachHandler(toolbar, HostFloatToolbarHandlerNew(&record));

    devhost::Document* document = open(PdfBuilder().page({"Some words"}));
    ASSERT_TRUE(test::dragOver(desktop(), L"words"));
    EXPECT_THAT(test::floatButtons(desktop()), ElementsAre("First", "Last"));
    buttons.emplace_back(actionCalling("Pinned", work), 2);
    // The vector has changed but the selection has not, so the host is told to build the toolbar
    // again; the callback then reads the vector anew.
    HostFloatToolbarEntry17(toolbar);
    EXPECT_THAT(test::floatButtons(desktop()), ElementsAre("First", "Pinned", "Last"));
    document->selection()->clear();
    EXPECT_THAT(test::floatButtons(desktop()), IsEmpty());

    // The pressed button's own action rebuilds its toolbar, closes the document and runs the
    // pending events. The host must not rely on the button, the toolbar or the document after the
    // action returns.
    work = [&] {
        HostFloatToolbarEntry17(toolbar);
        editor().close(document);
        test::flushEvents();
    };
    ASSERT_TRUE(test::dragOver(desktop(), L"Some"));
    EXPECT_TRUE(test::press(desktop(), "Pinned"));
    EXPECT_THAT(editor().documents(), IsEmpty());
}

TEST_F(PluginWidgets, ButtonsAreAddedOnceAndGoWithThePlugin)
{
    MainWindow& window = test::openWindow(desktop());
    const auto* ball = window.findChild<QToolButton*>("assistantBall");
    EXPECT_FALSE(ball->isVisible());

    int runs = 0;
    std::function<void()> work = [&runs] { ++runs; };
    // The second round repeats both requests and must add nothing. One press of each button then
    // makes runs 2; a doubled connection would make it more.
    for (int i = 0; i < 2; ++i) {
        HostRibbonItemAddAction(0, actionCalling("Corner", work), 1, &window);
        HostBallMenuAddAction(actionCalling("Ball", work));
    }
    EXPECT_EQ(window.findChildren<QToolButton*>("Corner").size(), 1);
    EXPECT_EQ(desktop().ballMenu().actions().size(), 1);
    EXPECT_TRUE(ball->isVisible());
    EXPECT_TRUE(test::press(desktop(), "Corner") && test::press(desktop(), "Ball"));
    EXPECT_EQ(runs, 2);

    // The slot is given by name, so the receiver must have it in its meta-object. QWidget has
    // show(), and whether it ran can be seen from the visibility.
    QWidget receiver;
    _ZK_RibbonActionInfo_ info;
    info.name = "Support";
    info.receiver = &receiver;
    info.slot = SLOT(show());
    const QString page = "Ribbon_Page_Help";
    const QString group = "Ribbon_Group_Help_Help";
    const QString otherPage = "Ribbon_Page_Home";
    QAction* added = HostRibbonAddAction(HostRibbonFindGroup(HostRibbonFindPage(&page), &group), info, 0, 1);
    EXPECT_EQ(HostRibbonFindAction(&info.name, &group, &page), added);
    // The action's name and group are the same as above, so only the page can make this search
    // fail.
    EXPECT_EQ(HostRibbonFindAction(&info.name, &group, &otherPage), nullptr);
    added->trigger();
    EXPECT_TRUE(receiver.isVisible());

    host().unloadPlugin();
    EXPECT_FALSE(ball->isVisible());
    for (const char* name : {"Corner", "Ball", "Support"})
        EXPECT_FALSE(test::press(desktop(), name)) << name;
}

} // namespace
