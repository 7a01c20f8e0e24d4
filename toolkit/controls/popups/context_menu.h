#pragma once

#include "toolkit/core/types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QWidget;

namespace VUVUre {

class SkinManager;

/// The bits of an item's `flags`.
enum ContextMenuItemFlags : int {
    ItemDisabledIfReadOnly = 1,       ///< Asks the owning control to disable the item while it is read-only.
    ItemDisabledIfEmptyClipBoard = 2, ///< Asks the owning control to disable the item while the clipboard is empty.
    ItemCheckable = 4,
    ItemChecked = 8, ///< A checkable item starts checked.
};

/// A pop-up menu of items, separators and submenus, each named by an ID that is unique in the whole tree.
///
///     auto menu = std::make_shared<ContextMenu>();
///     menu->Create(window);
///     menu->AddItem(L"Paste", [&] { paste(); }, ItemDisabledIfReadOnly | ItemDisabledIfEmptyClipBoard);
///     edit->InsertContextMenu(menu);
///
/// Operations that take an ID search the submenus too, unless they say otherwise. Before Create(), and once the parent
/// widget is gone, every operation answers with -1, false or something empty. A callback may destroy its menu.
class ContextMenu
{
public:
    /// The answer where there is no ID, index or count to give.
    static constexpr int kNone = -1;

    ContextMenu();
    virtual ~ContextMenu();

    /// Starts over with an empty menu whose widget belongs to `parent`. False, and no change, without a parent.
    virtual bool Create(QWidget* parent);

    /// Opens the menu at the mouse pointer and returns when it has closed; or closes it.
    virtual void Show(bool show);

    /// Opens the menu at a point on the screen and returns when it has closed.
    virtual void Show(int x, int y);

    /// Gives the new item's ID. Refused without a callback, and when this menu already has an entry with that text.
    virtual int AddItem(const std::wstring& text, std::function<void()> onChoose, int flags = 0);
    virtual int AddItem(const std::wstring& text, std::function<void(int id)> onChoose, int flags = 0);

    /// As AddItem(), before the entry at `index`; at the end when there is none.
    virtual int InsertItem(int index, const std::wstring& text, std::function<void()> onChoose, int flags = 0);
    virtual int InsertItem(int index, const std::wstring& text, std::function<void(int id)> onChoose, int flags = 0);

    virtual int AddSeparator();
    virtual int InsertSeparator(int index);

    /// Gives the new submenu, to be filled through its own operations.
    std::shared_ptr<ContextMenu> AddSubmenu(const std::wstring& text);

    /// Unlike InsertItem() this never appends: it is refused when there is no entry at `index`.
    std::shared_ptr<ContextMenu> InsertSubmenu(int index, const std::wstring& text);

    virtual bool RemoveItem(int id);
    virtual bool EnableItem(int id, bool enable, bool unused = false);
    virtual bool IsEnabledItem(int id) const;

    /// False for an item that is not checkable.
    virtual bool CheckItem(int id, bool check);
    virtual bool IsCheckedItem(int id) const;

    /// These four look at this menu's own entries only.
    virtual int Count() const;
    virtual int GetMenuItemIndex(int id) const;
    virtual int GetMenuItemID(int index) const;
    int GetItemFlags(int id) const;

    /// The IDs of the items that have the flag, those of submenus included.
    std::vector<int> ItemsDisabledIfReadOnly() const;
    std::vector<int> ItemsDisabledIfEmptyClipBoard() const;
    std::vector<int> ItemsCheckable() const;

    /// The checkable items that are checked now.
    std::vector<int> ItemsChecked() const;

    /// Gives an item its picture for one check state. The first picture for a state stays. The format is read from
    /// the contents; the size and the two types are not used.
    virtual void AddPictureToItem(int id, const std::wstring& path, bool forChecked, int iconSize, BitmapType kind);
    virtual void AddPictureToItem(int id, const unsigned char* data, int size, ImageTypes type, int iconSize,
                                  BitmapType kind, bool forChecked);

    SkinManager* GetSkinManager() const;

private:
    class impl;

    /// The impl while it has a widget, else null.
    impl* live() const;
    QAction* actionOf(int id) const;

    std::unique_ptr<impl> m_impl;
};

} // namespace VUVUre
