/*
 * Binds the entries that the plug-in calls for the user interface to the host's own windows,
 * ribbon, toolbar, panels and message boxes. bindDesktop() hands the table to one function for
 * each area, and each fills it with small lambdas that turn the plug-in's types into the host's.
 * Most of them hold the desktop by reference, so it must outlive the calls made through the table.
 * They look up the current window when called, not when bound, so binding opens no window and a
 * later call follows the user to another one.
 */
#include "devhost/core/bitmaps.h"
#include "devhost/core/entry_table.h"
#include "devhost/ui/desktop.h"
#include "devhost/ui/icons.h"
#include "devhost/ui/message_box.h"
#include "devhost/ui/nav_panels.h"
#include "devhost/ui/plugin_actions.h"
#include "devhost/ui/skin.h"
#include "sdk/entries/app.h"
#include "sdk/entries/float_toolbar.h"
#include "sdk/entries/message_box.h"
#include "sdk/entries/panels.h"
#include "sdk/entries/ribbon.h"
#include "sdk/entries/skin.h"
#include "sdk/entries/viewing.h"

#include <QPainter>

#include <string_view>

namespace devhost {
namespace {

/// The ribbon of a main window; null stands for the current one. Any other widget has none.
Ribbon* ribbonOf(QWidget* widget, Desktop& desktop)
{
    MainWindow* window = widget ? qobject_cast<MainWindow*>(widget) : &desktop.currentWindow();
    return window ? &window->ribbon() : nullptr;
}

// Draws the named icon into a new bitmap of the given size. An unknown name or an unusable size,
// such as 0 by 16, gives null.
_t_ZT_Bitmap* renderIcon(const wchar_t* name, int width, int height, QRgb color)
{
    const QIcon drawing = icon(QString::fromWCharArray(name));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (drawing.isNull() || image.isNull())
        return nullptr;

    // A new QImage holds undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.paint(&painter, image.rect());
    // The special colour leaves the drawing in its own colours. For any other, SourceIn keeps the
    // shape and replaces the paint: a half transparent black pixel filled with opaque red becomes
    // half transparent red.
    if (color != sdk::kSkinIconColor) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor::fromRgba(color));
    }
    // Painting has to be finished before the image is passed on.
    painter.end();
    return newBitmap(image);
}

void bindSkin(EntryTable& table, Desktop& desktop)
{
    // This entry follows the skin in use at the time of the call, while the one for a theme below
    // answers for the theme it is given, whatever the host shows.
    table.bind<HostSkinColorGet>([&desktop](const char* name) { return skinColor(name, desktop.facts().darkSkin); });
    table.bind<HostSkinImageGetIcon>(
        [](QIcon* out, const wchar_t* name, int, int, int, int) { *out = icon(QString::fromWCharArray(name)); });
    table.bind<HostSkinColorGetForTheme>(
        [](QRgb* out, const char* name, sdk::Theme theme) { *out = skinColor(name, theme == sdk::Theme::Dark).rgb(); });
    table.bind<HostSkinImageRenderBitmap>(renderIcon);
}

void bindRibbon(EntryTable& table, Desktop& desktop)
{
    table.bind<HostAppGetRibbonBar>([&desktop](QWidget* window) { return ribbonOf(window, desktop); });
    // The plug-in holds ribbons, pages and groups as opaque handles, and the casts turn them back
    // into the host's classes. A null ribbon or page, as a failed search may give, is let through
    // without effect.
    table.bind<HostRibbonBarSelectPage>([](_t_ZK_RibbonBar* ribbon, const char* page) {
        if (ribbon)
            static_cast<Ribbon*>(ribbon)->selectPage(page);
    });
    // The search covers just the current window's ribbon, so the same name can give another page
    // once the user changes windows.
    table.bind<HostRibbonFindPage>(
        [&desktop](const QString* page) { return desktop.currentWindow().ribbon().findPage(*page); });
    table.bind<HostRibbonFindGroup>([](_t_ZK_RibbonPage* page, const QString* group) {
        return page ? static_cast<RibbonPage*>(page)->findGroup(*group) : nullptr;
    });
    table.bind<HostRibbonFindAction>([&desktop](const QString* action, const QString* group, const QString* page) {
        return desktop.currentWindow().ribbon().findAction(*action, *group, *page);
    });
    // The action belongs to the desktop's pluginActions(), not to the group, so forgetPlugin()
    // deletes it along with the plug-in's others. The last two numbers are not used.
    table.bind<HostRibbonAddAction>([&desktop](_t_ZK_RibbonGroup* group, _ZK_RibbonActionInfo_ info, int, int) {
        QAction* action = makeAction(info, desktop.pluginActions());
        static_cast<RibbonGroup*>(group)->add(action);
        return action;
    });
    table.ignore<HostRibbonItemEntry13>(); // A group lays itself out.
    table.ignore<HostRibbonEntry41>();     // Every action is there from the start, and always shows its state.

    // The plug-in adds these again each time that it is handed a window, and they are to be there once.
    table.bind<HostRibbonItemAddAction>([&desktop](int, _ZK_ActionInfo_ info, int, QWidget* window) {
        Ribbon* ribbon = ribbonOf(window, desktop);
        // The search is made in this window's ribbon, so each window gets an action of its own:
        // two windows and one name make two actions. A widget that is no main window gives null.
        QAction* action = ribbon ? ribbon->findAction(info.name) : nullptr;
        if (ribbon && !action) {
            action = makeAction(info, desktop.pluginActions());
            ribbon->addCornerAction(action);
        }
        return action;
    });
    table.bind<HostBallMenuAddAction>([&desktop](_ZK_ActionInfo_ info) {
        // The search goes by object name through all the actions under pluginActions(), not just
        // those in this menu.
        if (!desktop.pluginActions()->findChild<QAction*>(info.name))
            desktop.ballMenu().addAction(makeAction(info, desktop.pluginActions()));
    });
}

void bindFloatToolbar(EntryTable& table, Desktop& desktop)
{
    // The toolbar is made by the first entry that asks for it, so binding alone creates no widget.
    // Each lambda below keeps its own copy of this one, which holds just the reference to the
    // desktop.
    const auto toolbar = [&desktop] { return &desktop.floatToolbar(); };
    table.bind<HostFloatToolbarMgrGet>(toolbar);
    table.bind<HostFloatToolbarMgrEntry2>([toolbar](_t_ZK_FloatToolbarMgr*) { return toolbar(); });
    table.bind<HostFloatToolbarMgrGetToolbar>([toolbar](_t_ZK_FloatToolbarMgr*, const wchar_t* name) {
        // One toolbar exists, under this one name; any other name gives null. The name itself must
        // not be null, since its length is measured.
        return std::wstring_view(name) == L"textselection" ? toolbar() : nullptr;
    });
    table.bind<HostFloatToolbarHandlerNew>(
        [toolbar](const _zk_floattoolbar_callbacks_* record) { return toolbar()->newHandler(*record); });
    table.bind<HostFloatToolbarAttachHandler>([](_t_ZK_FloatToolbar* bar, _t_ZK_FloatToolbarHandler* handler) {
        if (bar && handler)
            static_cast<FloatToolbar*>(bar)->attach(handler);
    });
    // The handle is ignored here and in the two entries below, as there is one toolbar that it
    // could mean.
    table.bind<HostFloatToolbarAddButton>([toolbar](_t_ZK_FloatToolbar*, _ZK_ActionInfo_ info, int position) {
        return toolbar()->addButton(info, position);
    });
    table.bind<HostFloatToolbarEntry6>([toolbar](_t_ZK_FloatToolbar*) { toolbar()->place(); });
    table.bind<HostFloatToolbarEntry17>([toolbar](_t_ZK_FloatToolbar*) { toolbar()->rebuild(); });
}

void bindPanels(EntryTable& table, Desktop& desktop)
{
    // Looked up again on each call, so a pane is registered with, shown in or resized in the
    // window that is current at that moment. The other windows are not touched.
    const auto panes = [&desktop] { return &desktop.currentWindow().taskPanes(); };
    table.bind<HostAppRegisterTaskPane>([panes](const _zk_taskpaneview_callbacks_* record) { panes()->add(record); });
    table.bind<HostAppShowTaskPane>([panes](const char* name, bool show) { panes()->showPane(name, show); });
    table.bind<HostAppSetTaskPaneWidth>([panes](int width) { panes()->setPaneWidth(width); });

    // The navigation panels belong to a document's window, so a main window, or null, has no
    // manager here.
    table.bind<HostNavPanelGetManager>([](QWidget* widget) {
        const auto* window = qobject_cast<DocumentWindow*>(widget);
        return window ? &window->navPanels() : nullptr;
    });
    table.bind<HostNavPanelShow>([](_t_ZK_NavPanelMgr* panels, const char* name, bool show) {
        if (panels)
            static_cast<NavPanels*>(panels)->showPanel(name, show);
    });
    // Shared by two entries, which therefore give the same answer. Null panels count as having
    // none.
    const auto hasPanel = [](_t_ZK_NavPanelMgr* panels, const char* name) {
        return panels && static_cast<NavPanels*>(panels)->has(name);
    };
    table.bind<HostNavPanelHasPanel>(hasPanel);
    table.bind<HostNavPanelEntry14>(hasPanel);
}

// The answers are Qt's own numbers.
static_assert(int(sdk::MessageAnswer::Ok) == QMessageBox::Ok && int(sdk::MessageAnswer::Cancel) == QMessageBox::Cancel);
// These checks let the answer of the message box be cast straight to the plug-in's type, with no
// table between them; a change of either set of numbers stops the build.
static_assert(int(sdk::MessageAnswer::Yes) == QMessageBox::Yes && int(sdk::MessageAnswer::No) == QMessageBox::No);

void bindMessageBox(EntryTable& table, Desktop& desktop)
{
    table.bind<HostMessageBoxShow>([&desktop](const wchar_t* text, sdk::MessageButtons buttons, sdk::MessageIcon icon,
                                              const wchar_t* title, sdk::MessageCheckBox* checkBox, QWidget* parent) {
        Message message{QString::fromWCharArray(text)};
        // Any value other than YesNo gets OK and Cancel.
        message.buttons = buttons == sdk::MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                : QMessageBox::Ok | QMessageBox::Cancel;
        message.icon = icon == sdk::MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon;
        // A null title and an empty one both fall back to the host's title.
        message.title = title && *title ? QString::fromWCharArray(title) : desktop.facts().title;
        // The plug-in may pass a record whose box is not to be shown; its label is then never
        // read.
        if (checkBox && checkBox->shown) {
            message.checkBoxLabel = QString::fromWCharArray(checkBox->label);
            message.checked = checkBox->checked;
        }

        const QMessageBox::StandardButton answer = message.show(parent ? parent : &desktop.currentWindow());
        // The tick goes back through the plug-in's own record, so it has to be copied after show()
        // returns.
        if (checkBox)
            checkBox->checked = message.checked;
        return static_cast<sdk::MessageAnswer>(answer);
    });
}

} // namespace

void bindDesktop(EntryTable& table, Desktop& desktop)
{
    table.bind<HostAppGetMainFrame>([&desktop] { return &desktop.currentWindow(); });
    table.bind<HostAppToggleFullScreen>([&desktop] { desktop.currentWindow().toggleFullScreen(); });
    table.bind<HostAppShowPreferences>([&desktop](const wchar_t* page) {
        const QString text = "An editor would now show “%1” in its preferences. The development host has none.";
        Message{text.arg(QString::fromWCharArray(page))}.show(&desktop.currentWindow());
    });

    bindSkin(table, desktop);
    bindRibbon(table, desktop);
    bindFloatToolbar(table, desktop);
    bindPanels(table, desktop);
    bindMessageBox(table, desktop);
}

} // namespace devhost
