#pragma once

#include "devhost/core/facts.h"
#include "devhost/editor/editor.h"
#include "devhost/ui/float_toolbar.h"
#include "devhost/ui/main_window.h"

#include <QMenu>

#include <memory>
#include <vector>

namespace devhost {

/// The main windows, and what they share: the skin, the floating toolbar and the menu of the assistant ball.
///
/// The plug-in keeps widgets in each window, so one that is closed is only hidden, and lasts as long as this object.
class Desktop : public QObject
{
    Q_OBJECT

public:
    Desktop(Editor& editor, Facts& facts);
    ~Desktop() override;

    Editor& editor() const { return m_editor; }
    const Facts& facts() const { return m_facts; }

    /// Shows another window, which becomes the current one.
    MainWindow& openWindow();
    const std::vector<std::unique_ptr<MainWindow>>& windows() const { return m_windows; }
    /// The window that the user works in. The first is opened when it is first needed.
    MainWindow& currentWindow();
    /// Its front tab becomes the active document.
    void makeCurrent(MainWindow& window);
    /// Makes another window the current one, if one is open.
    void leave(const MainWindow& window);

    void setDarkSkin(bool dark);

    FloatToolbar& floatToolbar();
    /// Offers the floating toolbar over the selection of the active document, as letting go of the mouse does.
    void showFloatToolbar();
    /// Puts the selection of the active document on the clipboard, if the document allows it.
    void copySelection() const;

    QMenu& ballMenu();

    /// The parent of the actions that the plug-in adds.
    QObject* pluginActions() { return &m_pluginActions; }
    /// Removes all that would call into the plug-in, so that it can be unloaded.
    void forgetPlugin();

Q_SIGNALS:
    void windowOpened(devhost::MainWindow* window);
    void skinChanged();

private:
    void setCurrent(MainWindow& window);
    void addTab(Document* document);
    void bringToFront(Document* document);
    void removeTab(Document* document);
    void hideFloatToolbar();

    Editor& m_editor;
    Facts& m_facts;
    MainWindow* m_current = nullptr;
    QObject m_pluginActions;
    // No widget is made before it is needed, so that a host can do without them.
    std::unique_ptr<QMenu> m_ballMenu;
    std::vector<std::unique_ptr<MainWindow>> m_windows;
    std::unique_ptr<FloatToolbar> m_floatToolbar; ///< Goes before the window that it floats in.
};

void bindDesktop(EntryTable& table, Desktop& desktop);

} // namespace devhost
