#include "devhost/core/entry_table.h"

#include <QByteArray>

namespace devhost {
namespace {

EntryTable* currentTable = nullptr;

} // namespace

EntryTable::EntryTable()
{
    Q_ASSERT(!currentTable);
    currentTable = this;

    bind<HostHftFindExtension>([this](const char* name, int version) { return findExtension(name, version); });
    bind<HostHftFindPluginExtension>(
        [this](const char* name, int version, const wchar_t*) { return findExtension(name, version); });
    bind<HostHftGetEntry>([](_t_ZT_ExtensionTable* table, int slot) {
        const auto found = table->functions.find(slot);
        return found != table->functions.end() ? found->second : nullptr;
    });
    // Every sibling is there from the start, and may be used.
    answer<HostPluginLoad>(true);
    answer<HostPluginEntry2>(0);
}

EntryTable::~EntryTable()
{
    currentTable = nullptr;
    for (const auto cleanUp : m_cleanUps)
        cleanUp();
}

const sdk::CoreManager* EntryTable::coreManager()
{
    static const sdk::CoreManager manager{nullptr, [](int category, int selector, void*) -> sdk::RawFunction {
                                              if (!currentTable)
                                                  return nullptr;
                                              if (currentTable->m_observer)
                                                  currentTable->m_observer(sdk::Category(category), selector);
                                              return currentTable->find(sdk::Category(category), selector);
                                          }};
    return &manager;
}

void EntryTable::remove(const sdk::Extension& extension)
{
    m_extensions.erase(&extension);
}

sdk::RawFunction EntryTable::find(sdk::Category category, int selector) const
{
    const auto row = static_cast<std::size_t>(category);
    const auto column = static_cast<std::size_t>(selector);
    return row < m_functions.size() && column < m_functions[row].size() ? m_functions[row][column] : nullptr;
}

void EntryTable::setObserver(std::function<void(sdk::Category, int)> observer)
{
    m_observer = std::move(observer);
}

sdk::RawFunction& EntryTable::place(sdk::Category category, int selector)
{
    const auto row = static_cast<std::size_t>(category);
    const auto column = static_cast<std::size_t>(selector);
    m_functions.resize(std::max(m_functions.size(), row + 1));
    m_functions[row].resize(std::max(m_functions[row].size(), column + 1));
    return m_functions[row][column];
}

_t_ZT_ExtensionTable* EntryTable::findExtension(const char* name, int version)
{
    for (auto& [extension, table] : m_extensions) {
        if (qstrcmp(extension->name, name) == 0 && extension->version == version)
            return &table;
    }
    return nullptr;
}

} // namespace devhost
