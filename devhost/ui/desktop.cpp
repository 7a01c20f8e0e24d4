/*
 * Keeps the main windows and decides which one is current, in step with the editor's active
 * document. The editor's signals add, raise and remove tabs here, while makeCurrent() goes the
 * other way and activates the front tab of a window. Both ways end in setCurrent(), the one place
 * where m_current is written. The floating toolbar is shared by the windows, so it is hidden
 * whenever the window, the document or the selection under it changes.
 */
#include "devhost/ui/desktop.h"

#include "devhost/ui/page_canvas.h"
#include "devhost/ui/skin.h"

#include <QApplication>
#include <QClipboard>

#include <utility>

namespace devhost {

Desktop::Desktop(Editor& editor, Facts& facts)
    : m_editor(editor)
    , m_facts(facts)
{
    connect(&editor, &Editor::opened, this, &Desktop::addTab);
    connect(&editor, &Editor::activated, this, &Desktop::bringToFront);
    connect(&editor, &Editor::closed, this, &Desktop::removeTab);
}

Desktop::~Desktop()
{
    // Hidden first, so that none becomes the current one as another goes.
    for (const std::unique_ptr<MainWindow>& window : m_windows)
        window->hide();
}

MainWindow& Desktop::openWindow()
{
    // The skin is applied with the first window, so a host that opens none does without it.
    if (m_windows.empty())
        applySkin(m_facts.darkSkin);
    MainWindow& window = *m_windows.emplace_back(std::make_unique<MainWindow>(*this));
    window.setStyleSheet(skinStyleSheet(m_facts.darkSkin));
    makeCurrent(window);
    window.show();
    Q_EMIT windowOpened(&window);
    return window;
}

MainWindow& Desktop::currentWindow()
{
    return m_current ? *m_current : openWindow();
}

void Desktop::makeCurrent(MainWindow& window)
{
    // The plug-in is to hear that a document is left while its window is still the current one.
    if (m_current != &window)
        m_editor.activate(nullptr);
    setCurrent(window);
    // A window without tabs gives null here, which leaves no document active.
    m_editor.activate(window.tabs().current());
}

void Desktop::leave(const MainWindow& window)
{
    for (const std::unique_ptr<MainWindow>& other : m_windows) {
        // A closed window is still in the list, merely hidden, so visibility tells which ones are
        // open. If no other is visible, m_current stays as it was.
        if (other.get() != &window && other->isVisible())
            return makeCurrent(*other);
    }
}

void Desktop::setCurrent(MainWindow& window)
{
    // Stores the new window and compares the old one in a single step; choosing the current window
    // again leaves the toolbar alone.
    if (std::exchange(m_current, &window) == &window)
        return;
    hideFloatToolbar();
    if (window.isVisible() && !window.isActiveWindow())
        window.activateWindow();
}

void Desktop::setDarkSkin(bool dark)
{
    m_facts.darkSkin = dark;
    applySkin(dark);
    for (const std::unique_ptr<MainWindow>& window : m_windows)
        window->setStyleSheet(skinStyleSheet(dark));
    Q_EMIT skinChanged();
    m_editor.events().notify(&AppEvents::OnSkinChange, dark);
}

FloatToolbar& Desktop::floatToolbar()
{
    if (!m_floatToolbar) {
        m_floatToolbar = std::make_unique<FloatToolbar>();
        connect(m_floatToolbar.get(), &FloatToolbar::copyRequested, this, &Desktop::copySelection);
    }
    return *m_floatToolbar;
}

void Desktop::showFloatToolbar()
{
    const DocumentWindow* window = DocumentWindow::of(m_editor.activeDocument());
    if (!window || window->document().selection()->isEmpty())
        return;
    const PageCanvas& canvas = window->canvas();
    DocumentTabs* area = &currentWindow().tabs();
    // Moves the bounds from the canvas viewport to the tab area: with the viewport's corner at
    // (200, 40), a selection at (10, 20) lands at (210, 60).
    floatToolbar().popUp(area, canvas.selectionBounds().translated(canvas.viewport()->mapTo(area, {})));
}

void Desktop::copySelection() const
{
    if (Document* document = m_editor.activeDocument(); document && document->allows(sdk::kPermissionCopy))
        QApplication::clipboard()->setText(QString::fromStdWString(document->selection()->text()));
}

QMenu& Desktop::ballMenu()
{
    if (!m_ballMenu)
        m_ballMenu = std::make_unique<QMenu>();
    return *m_ballMenu;
}

void Desktop::forgetPlugin()
{
    if (m_floatToolbar)
        m_floatToolbar->clear();
    // Works on a copy of the list, because each deleted action takes itself out of its parent's
    // own list of children.
    qDeleteAll(QObjectList(m_pluginActions.children()));
    for (const std::unique_ptr<MainWindow>& window : m_windows)
        window->taskPanes().clear();
}

void Desktop::addTab(Document* document)
{
    currentWindow().tabs().add(*document);
    // The window can be looked up now because add() has just made it, and its constructor
    // registers it with the document.
    PageCanvas* canvas = &DocumentWindow::of(document)->canvas();
    canvas->setFocus();
    connect(canvas, &PageCanvas::selectionMade, this, &Desktop::showFloatToolbar);
    connect(canvas, &PageCanvas::selectionMoved, this, &Desktop::hideFloatToolbar);
    currentWindow().ribbon().setFilePageShown(false);
}

void Desktop::bringToFront(Document* document)
{
    hideFloatToolbar();
    for (const std::unique_ptr<MainWindow>& window : m_windows) {
        if (!window->tabs().contains(document))
            continue;
        window->tabs().setCurrent(document);
        setCurrent(*window);
        return;
    }
}

void Desktop::removeTab(Document* document)
{
    hideFloatToolbar();
    // Windows that do not hold the document ignore the call.
    for (const std::unique_ptr<MainWindow>& window : m_windows)
        window->tabs().remove(*document);
    makeCurrent(currentWindow());
}

void Desktop::hideFloatToolbar()
{
    if (m_floatToolbar)
        m_floatToolbar->hide();
}

} // namespace devhost
