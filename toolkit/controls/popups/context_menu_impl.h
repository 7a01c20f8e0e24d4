#pragma once

#include "toolkit/controls/popups/context_menu.h"

#include <QImage>
#include <QMenu>
#include <QPointer>

namespace VUVUre {

class ContextMenuQt : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;
};

/// One item, separator or submenu of a menu.
struct ItemData {
    std::function<void()> onChoose;
    std::function<void(int)> onChooseWithId;
    std::wstring text;
    int flags = 0;
    std::shared_ptr<ContextMenu> submenu;
    int id = ContextMenu::kNone;
    QImage checkedPicture;
    QImage uncheckedPicture;
};

/// Keeps the entries of one menu in step with the actions of its widget, which carry their IDs as data.
/// It is a QObject only to be watched by a QPointer. Every operation but GetCtrl() needs the widget.
class ContextMenu::impl : public QObject
{
public:
    explicit impl(QWidget* parent);
    ~impl() override;

    ContextMenuQt* GetCtrl() const { return m_menu; }

    void Show(const QPoint& screenPoint);

    int InsertItem(int index, ItemData item);
    int InsertSeparator(int index);
    /// Appends when `before` is null.
    std::shared_ptr<ContextMenu> CreateSubmenu(QAction* before, const std::wstring& text);
    bool RemoveItem(int id);

    /// Among this menu's own entries.
    QAction* actionAt(int index) const { return m_menu->actions().value(index); }
    int FindMenuItem(int id) const;
    int GetMenuItemID(int index) const;
    int GetItemFlags(int id) const;

    /// In the whole tree below this menu.
    QAction* GetMenuItemAction(int id);
    std::vector<int> itemsWith(ContextMenuItemFlags flag) const;

    void SetPictureData(int id, const QImage& picture, bool forChecked);
    void RefreshActionImage(int id);

private:
    static impl* submenuOf(const ItemData& entry) { return entry.submenu ? entry.submenu->live() : nullptr; }
    static void unlinkSubmenu(const ItemData& entry);

    int GetNextID();
    int addEntry(int index, ItemData entry, QAction& action);
    std::vector<ItemData>::iterator ownEntry(int id);
    impl* menuHolding(int id);
    ItemData* GetItemDataByID(int id);
    void RemoveRecursiveFromInternalData(int id);

    QPointer<ContextMenuQt> m_menu;
    std::vector<ItemData> m_entries;
    impl* m_parentMenu = nullptr;
    int m_nextId = 0; ///< Only the root's is used.
};

} // namespace VUVUre
