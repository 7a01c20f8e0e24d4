#include "toolkit/controls/popups/context_menu.h"

#include "toolkit/config/config.h"
#include "toolkit/controls/popups/context_menu_impl.h"
#include "toolkit/core/pictures.h"
#include "toolkit/core/platform.h"
#include "toolkit/core/strings.h"

#include <algorithm>

namespace VUVUre {

namespace {

ItemData makeItem(const std::wstring& text, int flags)
{
    ItemData item;
    item.text = text;
    item.flags = flags;
    return item;
}

} // namespace

ContextMenu::ContextMenu() = default;

ContextMenu::~ContextMenu() = default;

ContextMenu::impl* ContextMenu::live() const
{
    return m_impl && m_impl->GetCtrl() ? m_impl.get() : nullptr;
}

bool ContextMenu::Create(QWidget* parent)
{
    if (!parent)
        return false;
    m_impl = std::make_unique<impl>(VUVUreUtils::GetWndPtrFromHandle(parent));
    return true;
}

void ContextMenu::Show(bool show)
{
    if (!live())
        return;
    if (show)
        m_impl->Show(VUVUreUtils::GetCursorPosition());
    else
        m_impl->GetCtrl()->close();
}

void ContextMenu::Show(int x, int y)
{
    if (live())
        m_impl->Show({x, y});
}

int ContextMenu::AddItem(const std::wstring& text, std::function<void()> onChoose, int flags)
{
    return InsertItem(Count(), text, std::move(onChoose), flags);
}

int ContextMenu::AddItem(const std::wstring& text, std::function<void(int)> onChoose, int flags)
{
    return InsertItem(Count(), text, std::move(onChoose), flags);
}

int ContextMenu::InsertItem(int index, const std::wstring& text, std::function<void()> onChoose, int flags)
{
    ItemData item = makeItem(text, flags);
    item.onChoose = std::move(onChoose);
    return live() ? m_impl->InsertItem(index, std::move(item)) : kNone;
}

int ContextMenu::InsertItem(int index, const std::wstring& text, std::function<void(int)> onChoose, int flags)
{
    ItemData item = makeItem(text, flags);
    item.onChooseWithId = std::move(onChoose);
    return live() ? m_impl->InsertItem(index, std::move(item)) : kNone;
}

int ContextMenu::AddSeparator()
{
    return InsertSeparator(Count());
}

int ContextMenu::InsertSeparator(int index)
{
    return live() ? m_impl->InsertSeparator(index) : kNone;
}

std::shared_ptr<ContextMenu> ContextMenu::AddSubmenu(const std::wstring& text)
{
    return live() ? m_impl->CreateSubmenu(nullptr, text) : nullptr;
}

std::shared_ptr<ContextMenu> ContextMenu::InsertSubmenu(int index, const std::wstring& text)
{
    QAction* before = live() ? m_impl->actionAt(index) : nullptr;
    return before ? m_impl->CreateSubmenu(before, text) : nullptr;
}

bool ContextMenu::RemoveItem(int id)
{
    return live() && m_impl->RemoveItem(id);
}

bool ContextMenu::EnableItem(int id, bool enable, bool)
{
    QAction* action = actionOf(id);
    if (!action)
        return false;
    action->setEnabled(enable);
    return true;
}

bool ContextMenu::IsEnabledItem(int id) const
{
    const QAction* action = actionOf(id);
    return action && action->isEnabled();
}

bool ContextMenu::CheckItem(int id, bool check)
{
    QAction* action = actionOf(id);
    if (!action || !action->isCheckable())
        return false;
    action->setChecked(check);
    m_impl->RefreshActionImage(id);
    return true;
}

bool ContextMenu::IsCheckedItem(int id) const
{
    const QAction* action = actionOf(id);
    return action && action->isChecked();
}

QAction* ContextMenu::actionOf(int id) const
{
    return live() ? m_impl->GetMenuItemAction(id) : nullptr;
}

int ContextMenu::Count() const
{
    return live() ? m_impl->GetCtrl()->actions().size() : kNone;
}

int ContextMenu::GetMenuItemIndex(int id) const
{
    return live() ? m_impl->FindMenuItem(id) : kNone;
}

int ContextMenu::GetMenuItemID(int index) const
{
    return live() ? m_impl->GetMenuItemID(index) : kNone;
}

int ContextMenu::GetItemFlags(int id) const
{
    return live() ? m_impl->GetItemFlags(id) : 0;
}

std::vector<int> ContextMenu::ItemsDisabledIfReadOnly() const
{
    return live() ? m_impl->itemsWith(ItemDisabledIfReadOnly) : std::vector<int>();
}

std::vector<int> ContextMenu::ItemsDisabledIfEmptyClipBoard() const
{
    return live() ? m_impl->itemsWith(ItemDisabledIfEmptyClipBoard) : std::vector<int>();
}

std::vector<int> ContextMenu::ItemsCheckable() const
{
    return live() ? m_impl->itemsWith(ItemCheckable) : std::vector<int>();
}

std::vector<int> ContextMenu::ItemsChecked() const
{
    std::vector<int> ids = ItemsCheckable();
    ids.erase(std::remove_if(ids.begin(), ids.end(), [this](int id) { return !IsCheckedItem(id); }), ids.end());
    return ids;
}

void ContextMenu::AddPictureToItem(int id, const std::wstring& path, bool forChecked, int, BitmapType)
{
    if (live())
        m_impl->SetPictureData(id, QImage(toQString(path)), forChecked);
}

void ContextMenu::AddPictureToItem(int id, const unsigned char* data, int size, ImageTypes, int, BitmapType,
                                   bool forChecked)
{
    if (live())
        m_impl->SetPictureData(id, decodePicture(data, size), forChecked);
}

SkinManager* ContextMenu::GetSkinManager() const
{
    return GetGlobalSkinManager();
}

} // namespace VUVUre
