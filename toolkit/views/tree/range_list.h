#pragma once

#include <list>
#include <unordered_map>

class QStandardItem;

namespace VUVUre {

/// Items in the order in which they were added, each once. Every operation on one item takes constant time.
class RangeList
{
public:
    const std::list<QStandardItem*>& items() const { return m_items; }
    bool empty() const { return m_items.empty(); }
    bool contains(QStandardItem* item) const { return m_places.count(item) != 0; }

    void add(QStandardItem* item)
    {
        if (!contains(item))
            m_places.emplace(item, m_items.insert(m_items.end(), item));
    }

    void remove(QStandardItem* item)
    {
        if (const auto place = m_places.extract(item))
            m_items.erase(place.mapped());
    }

    void clear()
    {
        m_items.clear();
        m_places.clear();
    }

private:
    std::list<QStandardItem*> m_items;
    std::unordered_map<QStandardItem*, std::list<QStandardItem*>::iterator> m_places;
};

} // namespace VUVUre
