#include "toolkit/views/data_holder.h"

#include <utility>

namespace VUVUre {

int DataHolder::AddData(any value, int column)
{
    const auto key = static_cast<int>(m_nextKey++);
    m_entries[key].emplace(column, std::move(value));
    return key;
}

any DataHolder::GetData(int key, int column) const
{
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        return {};
    const auto cell = entry->second.find(column);
    return cell == entry->second.end() ? any() : cell->second;
}

int DataHolder::SetData(int key, int column, any value)
{
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        return AddData(std::move(value), column);
    entry->second.insert_or_assign(column, std::move(value));
    return key;
}

bool DataHolder::RemoveData(int key)
{
    return m_entries.erase(key) > 0;
}

void DataHolder::RemoveAllData()
{
    m_entries.clear();
}

} // namespace VUVUre
