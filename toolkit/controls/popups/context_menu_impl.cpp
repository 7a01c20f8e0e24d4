#include "toolkit/controls/popups/context_menu_impl.h"

#include "toolkit/core/handlers.h"
#include "toolkit/core/platform.h"
#include "toolkit/core/strings.h"

#include <algorithm>

namespace VUVUre {

namespace {

int idOf(const QAction* action)
{
    return action && action->data().type() == QVariant::Int ? action->data().toInt() : ContextMenu::kNone;
}

auto hasId(int id)
{
    return [id](const ItemData& entry) { return entry.id == id; };
}

void choose(const ItemData& item)
{
    if (item.onChoose)
        item.onChoose();
    else
        item.onChooseWithId(item.id);
}

void showPicture(QAction& action, const QImage& picture)
{
    if (!picture.isNull())
        action.setIcon(QPixmap::fromImage(picture));
}

} // namespace

ContextMenu::impl::impl(QWidget* parent)
    : m_menu(new ContextMenuQt(parent))
{
    m_menu->setSeparatorsCollapsible(true);
}

ContextMenu::impl::~impl()
{
    for (const ItemData& entry : m_entries)
        unlinkSubmenu(entry);
}

void ContextMenu::impl::unlinkSubmenu(const ItemData& entry)
{
    if (entry.submenu)
        entry.submenu->m_impl->m_parentMenu = nullptr;
}

void ContextMenu::impl::Show(const QPoint& screenPoint)
{
    // The callback runs inside exec() and may destroy the chosen action, the widget or this object.
    const QPointer<impl> self(this);
    int chosenId = kNone;
    const QObject whileOpen;
    connect(m_menu, &QMenu::triggered, &whileOpen, [&chosenId](const QAction* action) { chosenId = idOf(action); });
    m_menu->exec(screenPoint);
    if (self && m_menu)
        RefreshActionImage(chosenId);
}

int ContextMenu::impl::GetNextID()
{
    return m_parentMenu ? m_parentMenu->GetNextID() : m_nextId++;
}

int ContextMenu::impl::addEntry(int index, ItemData entry, QAction& action)
{
    entry.id = GetNextID();
    action.setData(entry.id);
    const bool appends = index < 0 || index > static_cast<int>(m_entries.size());
    return m_entries.insert(appends ? m_entries.end() : m_entries.begin() + index, std::move(entry))->id;
}

int ContextMenu::impl::InsertItem(int index, ItemData item)
{
    const auto hasSameText = [&item](const ItemData& entry) { return entry.text == item.text; };
    if ((!item.onChoose && !item.onChooseWithId) || std::any_of(m_entries.begin(), m_entries.end(), hasSameText))
        return kNone;

    auto* action = new QAction(toQString(item.text), m_menu);
    action->setCheckable(item.flags & ItemCheckable);
    action->setChecked(action->isCheckable() && (item.flags & ItemChecked));
    m_menu->insertAction(actionAt(index), action);
    item.id = addEntry(index, item, *action);
    connect(action, &QAction::triggered, action, [item] { runHandler([&item] { choose(item); }); });
    return item.id;
}

int ContextMenu::impl::InsertSeparator(int index)
{
    return addEntry(index, {}, *m_menu->insertSeparator(actionAt(index)));
}

std::shared_ptr<ContextMenu> ContextMenu::impl::CreateSubmenu(QAction* before, const std::wstring& text)
{
    auto submenu = std::make_shared<ContextMenu>();
    submenu->Create(VUVUreUtils::GetHandleFromWndPtr(m_menu));
    submenu->m_impl->m_parentMenu = this;

    QAction* action = m_menu->insertMenu(before, submenu->m_impl->GetCtrl());
    action->setText(toQString(text));

    // Wherever the submenu shows, its entry goes last, and so do its items in the lists of IDs.
    ItemData entry;
    entry.text = text;
    entry.submenu = submenu;
    addEntry(kNone, std::move(entry), *action);
    return submenu;
}

bool ContextMenu::impl::RemoveItem(int id)
{
    QAction* action = GetMenuItemAction(id);
    if (!action)
        return false;

    menuHolding(id)->m_menu->removeAction(action);
    // Later, since an item may remove itself. A submenu's action belongs to the submenu, which may still be in use.
    if (!action->menu())
        action->deleteLater();
    RemoveRecursiveFromInternalData(id);
    return true;
}

void ContextMenu::impl::RemoveRecursiveFromInternalData(int id)
{
    if (impl* holder = menuHolding(id)) {
        const auto entry = holder->ownEntry(id);
        unlinkSubmenu(*entry);
        holder->m_entries.erase(entry);
    }
}

int ContextMenu::impl::FindMenuItem(int id) const
{
    const QList<QAction*> actions = m_menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [id](QAction* each) { return idOf(each) == id; });
    return id < 0 || found == actions.end() ? kNone : static_cast<int>(found - actions.begin());
}

int ContextMenu::impl::GetMenuItemID(int index) const
{
    return idOf(actionAt(index));
}

int ContextMenu::impl::GetItemFlags(int id) const
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(), hasId(id));
    return entry == m_entries.end() ? 0 : entry->flags;
}

std::vector<ItemData>::iterator ContextMenu::impl::ownEntry(int id)
{
    return std::find_if(m_entries.begin(), m_entries.end(), hasId(id));
}

ContextMenu::impl* ContextMenu::impl::menuHolding(int id)
{
    if (ownEntry(id) != m_entries.end())
        return this;

    for (const ItemData& entry : m_entries) {
        impl* submenu = submenuOf(entry);
        if (impl* holder = submenu ? submenu->menuHolding(id) : nullptr)
            return holder;
    }
    return nullptr;
}

QAction* ContextMenu::impl::GetMenuItemAction(int id)
{
    const impl* holder = menuHolding(id);
    return holder ? holder->actionAt(holder->FindMenuItem(id)) : nullptr;
}

ItemData* ContextMenu::impl::GetItemDataByID(int id)
{
    impl* holder = menuHolding(id);
    return holder ? &*holder->ownEntry(id) : nullptr;
}

std::vector<int> ContextMenu::impl::itemsWith(ContextMenuItemFlags flag) const
{
    std::vector<int> ids;
    for (const ItemData& entry : m_entries) {
        if (const impl* submenu = submenuOf(entry)) {
            const std::vector<int> nested = submenu->itemsWith(flag);
            ids.insert(ids.end(), nested.begin(), nested.end());
        } else if (entry.flags & flag) {
            ids.push_back(entry.id);
        }
    }
    return ids;
}

void ContextMenu::impl::SetPictureData(int id, const QImage& picture, bool forChecked)
{
    QAction* action = GetMenuItemAction(id);
    if (!action || picture.isNull())
        return;

    ItemData* entry = GetItemDataByID(id);
    QImage& stored = forChecked ? entry->checkedPicture : entry->uncheckedPicture;
    if (stored.isNull())
        stored = picture;
    // The unchecked picture shows at once even on a checked item, until the item is next checked or chosen.
    if (!forChecked || action->isChecked())
        showPicture(*action, stored);
    m_menu->repaint();
}

void ContextMenu::impl::RefreshActionImage(int id)
{
    if (QAction* action = GetMenuItemAction(id)) {
        const ItemData* entry = GetItemDataByID(id);
        showPicture(*action, action->isChecked() ? entry->checkedPicture : entry->uncheckedPicture);
    }
}

} // namespace VUVUre
