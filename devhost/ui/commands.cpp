#include "devhost/ui/commands.h"

#include "devhost/ui/desktop.h"
#include "devhost/ui/file_page.h"
#include "devhost/ui/icons.h"
#include "devhost/ui/message_box.h"
#include "devhost/ui/page_canvas.h"
#include "devhost/ui/quit.h"

#include <QAction>
#include <QFileDialog>

namespace devhost {
namespace {

using Layout = DocView::Layout;

constexpr qreal kZoomStep = 1.2;

/// What a command works on. Only a command that needs a document may use the functions.
struct Target {
    MainWindow& window;

    Document& document() const { return *window.tabs().current(); }
    DocView& view() const { return *document().view(); }
};

using Test = bool (*)(Target);

/// A group of the ribbon, or the file page.
struct Place {
    const char* page;
    const char* pageTitle;
    const char* group;
    const char* groupTitle;
};

constexpr Place kFilePage{};
constexpr Place kFile{"Ribbon_Page_Home", "Home", "Ribbon_Group_Home_File", "File"};
constexpr Place kEdit{"Ribbon_Page_Home", "Home", "Ribbon_Group_Home_Edit", "Edit"};
constexpr Place kGoTo{"Ribbon_Page_Home", "Home", "Ribbon_Group_Home_GoTo", "Go to"};
constexpr Place kZoom{"Ribbon_Page_Home", "Home", "Ribbon_Group_Home_Zoom", "Zoom"};
constexpr Place kPages{"Ribbon_Page_Organize", "Organize", "Ribbon_Group_Organize_Page", "Pages"};
constexpr Place kDisplay{"Ribbon_Page_View", "View", "Ribbon_Group_View_Display", "Display"};
constexpr Place kWindow{"Ribbon_Page_View", "View", "Ribbon_Group_View_Window", "Window"};
constexpr Place kHelp{"Ribbon_Page_Help", "Help", "Ribbon_Group_Help_Help", "Help"};

struct Command {
    const Place& place;
    const char* name; ///< After "Ribbon_Action_".
    const char* title;
    const char* icon;
    const char* shortcut;
    void (*run)(Target);
    Test enabled = nullptr; ///< Asked only while there is a document. Null for a command that needs none.
    Test checked = nullptr; ///< Null for a command that is no switch.
    /// Its shortcut works in every window, the plug-in's floating ones too, and not only in a main window. Only for a
    /// command that needs no document: one action serves all windows, and it is never disabled.
    bool everywhere = false;
};

bool anyDocument(Target)
{
    return true;
}

template<Layout layout>
bool hasLayout(Target target)
{
    return target.view().layout() == layout;
}

bool isReading(Target target)
{
    return !hasLayout<Layout::Organizer>(target);
}

bool isModified(Target target)
{
    return target.document().isModified();
}

bool canCopy(Target target)
{
    return !target.document().selection()->isEmpty() && target.document().allows(sdk::kPermissionCopy);
}

bool canDeletePage(Target target)
{
    return target.document().pageCount() > 1 && target.document().allows(sdk::kPermissionAssemble);
}

void open(Target target)
{
    for (const QString& path : QFileDialog::getOpenFileNames(&target.window, "Open", {}, kPdfFilter))
        target.window.openFile(path);
}

void save(Target target)
{
    target.window.save(target.document());
}

void fitWidth(Target target)
{
    DocumentWindow::of(&target.document())->canvas().fitWidth();
}

void showTwoColumns(Target target)
{
    target.view().setLayout(Layout::TwoColumns);
    fitWidth(target);
}

void toggleOrganizer(Target target)
{
    if (isReading(target))
        target.view().setLayout(Layout::Organizer);
    else
        target.view().leaveOrganizer();
}

void deletePage(Target target)
{
    Document& document = target.document();
    const int index = target.view().currentPage();
    Message question{QStringLiteral("Delete page %1? This cannot be undone.").arg(index + 1),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Question};
    if (question.show(&target.window) == QMessageBox::Yes)
        target.window.desktop().editor().deletePages(document, {index});
}

void toggleSkin(Target target)
{
    Desktop& desktop = target.window.desktop();
    desktop.setDarkSkin(!desktop.facts().darkSkin);
}

void showAbout(Target target)
{
    const Facts& facts = target.window.desktop().facts();
    Message{facts.title + ' ' + facts.version
            + "\n\nIt stands in for the PDF editor, so that the assistant plug-in can be run and tested."}
        .show(&target.window);
}

// Pages, groups and buttons appear in the order of this table.
// clang-format off
const Command kCommands[] = {
    {kFilePage, "File_Open", "Open…", "open", "", open},
    {kFilePage, "File_Save", "Save", "save", "", save, isModified},
    {kFilePage, "File_SaveAs", "Save as…", "save as", "Ctrl+Shift+S",
        [](Target t) { t.window.saveAs(t.document()); }, anyDocument},
    {kFilePage, "File_Close", "Close", "close", "Ctrl+W",
        [](Target t) { t.window.closeDocument(t.document()); }, anyDocument},
    {kFilePage, "File_Quit", "Quit", "quit", "Ctrl+Q", [](Target) { quit(); },
        nullptr, nullptr, true},

    {kFile, "Open", "Open", "open", "Ctrl+O", open},
    {kFile, "Save", "Save", "save", "Ctrl+S", save, isModified},
    {kEdit, "Undo", "Undo", "undo", "Ctrl+Z",
        [](Target t) { t.document().history().undo(); }, [](Target t) { return t.document().history().canUndo(); }},
    {kEdit, "Redo", "Redo", "redo", "Ctrl+Shift+Z",
        [](Target t) { t.document().history().redo(); }, [](Target t) { return t.document().history().canRedo(); }},
    {kEdit, "Copy", "Copy", "copy", "Ctrl+C", [](Target t) { t.window.desktop().copySelection(); }, canCopy},
    {kGoTo, "PreviousPage", "Previous", "previous page", "",
        [](Target t) { t.view().goToPage(t.view().currentPage() - 1); },
        [](Target t) { return t.view().currentPage() > 0; }},
    {kGoTo, "NextPage", "Next", "next page", "",
        [](Target t) { t.view().goToPage(t.view().currentPage() + 1); },
        [](Target t) { return t.view().currentPage() + 1 < t.document().pageCount(); }},
    {kZoom, "ZoomOut", "Out", "zoom out", "Ctrl+-",
        [](Target t) { t.view().setZoom(t.view().zoom() / kZoomStep); }, isReading},
    {kZoom, "ZoomIn", "In", "zoom in", "Ctrl++",
        [](Target t) { t.view().setZoom(t.view().zoom() * kZoomStep); }, isReading},
    {kZoom, "FitWidth", "Fit width", "fit width", "", fitWidth, isReading},

    {kPages, "PPOAction", "Page organizer", "organize", "", toggleOrganizer, anyDocument, hasLayout<Layout::Organizer>},
    {kPages, "DeletePage", "Delete page", "delete page", "", deletePage, canDeletePage},

    {kDisplay, "OneColumn", "One column", "one column", "",
        [](Target t) { t.view().setLayout(Layout::OneColumn); }, anyDocument, hasLayout<Layout::OneColumn>},
    {kDisplay, "TwoColumns", "Two columns", "two columns", "",
        showTwoColumns, anyDocument, hasLayout<Layout::TwoColumns>},
    {kWindow, "FullScreen", "Full screen", "full screen", "F11", [](Target t) { t.window.toggleFullScreen(); }},
    {kWindow, "DarkSkin", "Dark skin", "dark skin", "",
        toggleSkin, nullptr, [](Target t) { return t.window.desktop().facts().darkSkin; }},
    {kWindow, "NewWindow", "New window", "new window", "Ctrl+N", [](Target t) { t.window.desktop().openWindow(); }},

    {kHelp, "About", "About", "about", "", showAbout},
};
// clang-format on

void showState(const Command& command, QAction& action, MainWindow& window)
{
    const bool applies = !command.enabled || window.tabs().current();
    action.setEnabled(applies && (!command.enabled || command.enabled({window})));
    action.setChecked(applies && command.checked && command.checked({window}));
}

void run(const Command& command, MainWindow& window)
{
    Document* document = window.tabs().current();
    if (command.enabled && !document)
        return;
    const std::shared_ptr<Document> keepAlive = document ? document->shared_from_this() : nullptr;
    if (&command.place == &kFilePage)
        window.ribbon().setFilePageShown(false);
    command.run({window});
}

QString actionName(const Command& command)
{
    return QStringLiteral("Ribbon_Action_") + command.name;
}

/// The command's action, with its icon, title and shortcut.
QAction* newAction(const Command& command, QObject* parent)
{
    auto* action = new QAction(icon(command.icon), command.title, parent);
    action->setObjectName(actionName(command));
    action->setShortcut(QKeySequence(command.shortcut));
    return action;
}

/// The one action of a command that works everywhere, which every window shows. With an action for each window, an
/// application's shortcut would be ambiguous, and do nothing, as soon as there were two windows.
QAction* sharedAction(const Command& command, MainWindow& window)
{
    Desktop& desktop = window.desktop();
    auto* action = desktop.findChild<QAction*>(actionName(command), Qt::FindDirectChildrenOnly);
    if (!action) {
        action = newAction(command, &desktop);
        action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, &desktop,
                         [&command, &desktop] { run(command, desktop.currentWindow()); });
    }
    window.addAction(action); // A shortcut works only while a widget that holds its action is visible.
    return action;
}

QAction* makeAction(const Command& command, MainWindow& window)
{
    if (command.everywhere)
        return sharedAction(command, window);

    QAction* action = newAction(command, &window);
    action->setCheckable(command.checked);
    window.addAction(action); // For its shortcut to work on every page of the ribbon.

    const auto refresh = [&command, action, &window] { showState(command, *action, window); };
    QObject::connect(action, &QAction::triggered, &window, [&command, &window] { run(command, window); });
    QObject::connect(&window.tabs(), &DocumentTabs::changed, action, refresh);
    QObject::connect(&window.desktop(), &Desktop::skinChanged, action, refresh);
    refresh();
    return action;
}

} // namespace

void addCommands(MainWindow& window)
{
    for (const Command& command : kCommands) {
        const Place& place = command.place;
        QAction* action = makeAction(command, window);
        if (&place == &kFilePage)
            window.filePage().addCommand(action);
        else
            window.ribbon().addPage(place.page, place.pageTitle).addGroup(place.group, place.groupTitle).add(action);
    }
}

} // namespace devhost
