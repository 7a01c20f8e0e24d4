#include "devhost/pdf/objects.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace devhost::pdf {
namespace {

const Engine& threadEngine()
{
    static thread_local const Engine engine;
    return engine;
}

/// Finds the direct mentions of one object in the dictionaries and arrays that it walks, and puts a reference, if it
/// has one, in the place of each, until it has found as many as it was told of. It follows no reference, and walks
/// each container once.
class Mentions
{
public:
    Mentions(const Engine& engine, pdf_obj* direct, pdf_obj* reference, int mentions)
        : m_engine(engine)
        , m_direct(direct)
        , m_reference(reference)
        , m_left(mentions)
    {}

    bool isDone() const { return m_left <= 0; }
    bool changedAnArray() const { return m_changedAnArray; }

    /// Walks \p root and what it holds directly, without recursion, so that no depth of nesting can end it.
    void visit(pdf_obj* root)
    {
        std::vector<pdf_obj*> left{root};
        while (!left.empty() && !isDone()) {
            pdf_obj* next = left.back();
            left.pop_back();
            const bool isDict = m_engine.call(pdf_is_dict, next) != 0;
            if (m_engine.call(pdf_is_indirect, next) || (!isDict && !m_engine.call(pdf_is_array, next))
                || !m_seen.insert(next).second)
                continue;
            if (isDict)
                visitDict(next, left);
            else
                visitArray(next, left);
        }
    }

private:
    void visitDict(pdf_obj* dict, std::vector<pdf_obj*>& left)
    {
        for (int i = 0; i < m_engine.call(pdf_dict_len, dict) && !isDone(); ++i) {
            pdf_obj* value = m_engine.call(pdf_dict_get_val, dict, i);
            if (!isTheObject(value))
                left.push_back(value);
            else if (m_reference)
                m_engine.call(pdf_dict_put, dict, m_engine.call(pdf_dict_get_key, dict, i), m_reference);
        }
    }

    void visitArray(pdf_obj* array, std::vector<pdf_obj*>& left)
    {
        for (int i = 0; i < m_engine.call(pdf_array_len, array) && !isDone(); ++i) {
            pdf_obj* item = m_engine.call(pdf_array_get, array, i);
            if (!isTheObject(item)) {
                left.push_back(item);
            } else if (m_reference) {
                m_engine.call(pdf_array_put, array, i, m_reference);
                m_changedAnArray = true;
            }
        }
    }

    /// Whether \p value is the object, which counts as one mention found.
    bool isTheObject(pdf_obj* value)
    {
        if (value != m_direct)
            return false;
        --m_left;
        return true;
    }

    const Engine& m_engine;
    pdf_obj* m_direct;
    pdf_obj* m_reference;
    int m_left;
    bool m_changedAnArray = false;
    std::unordered_set<pdf_obj*> m_seen;
};

} // namespace

ObjectTable::ObjectTable(const Engine& engine, pdf_document* document)
    : m_engine(engine)
    , m_document(document)
{}

ObjectTable::ObjectTable()
    : ObjectTable(threadEngine(), nullptr)
{}

Object* ObjectTable::stored(pdf_obj* value)
{
    if (!value)
        return nullptr;
    Object*& handle = m_direct[value];
    if (!handle)
        handle = add(m_engine.make(pdf_keep_obj, value), 0);
    return handle;
}

Object* ObjectTable::resolved(pdf_obj* value)
{
    return m_engine.call(pdf_is_indirect, value) ? indirect(m_engine.call(pdf_to_num, value)) : stored(value);
}

Object* ObjectTable::indirect(int number)
{
    if (const auto known = m_indirect.find(number); known != m_indirect.end())
        return known->second;
    if (!m_document)
        return nullptr;
    Ref<pdf_obj> reference = attempt([&] { return referenceTo(m_engine, m_document, number); });
    if (!m_engine.call(pdf_resolve_indirect_chain, reference))
        return nullptr;
    return m_indirect[number] = add(std::move(reference), number);
}

Object* ObjectTable::create(pdf_obj* (*newContainer)(fz_context*, pdf_document*, int))
{
    return stored(m_engine.make(newContainer, m_document, 0));
}

void ObjectTable::makeIndirect(Object& object)
{
    if (object.number || !m_document || m_engine.call(pdf_is_indirect, object.value))
        return;
    pdf_obj* direct = object.value.get();
    constexpr int kHandle = 1;
    const int holders = m_engine.call(pdf_obj_refs, direct) - kHandle;
    const int parent = m_engine.call(pdf_obj_parent_num, direct);
    Ref<pdf_obj> reference = m_engine.make(pdf_add_object, m_document, direct);
    if (holders > 0)
        referToFromHolders(direct, reference, parent, holders);
    m_direct.erase(direct);
    object.number = m_engine.call(pdf_to_num, reference);
    object.value = std::move(reference);
    m_indirect[object.number] = &object;
}

void ObjectTable::makeIndirectIfHandled(pdf_obj* value)
{
    if (const auto known = m_direct.find(value); known != m_direct.end())
        makeIndirect(*known->second);
}

/// Whatever held it directly mostly lies in the object that MuPDF names as its parent, or under a handle, most likely a
/// recent one, such as a holder that came in with it. Anything else that holds it, such as a list that two pages share
/// while one of them holds a copy of that list, lies in an object of the document that has been read.
void ObjectTable::referToFromHolders(pdf_obj* direct, pdf_obj* reference, int parent, int holders)
{
    Mentions mentions(m_engine, direct, reference, holders);
    if (parent > 0) {
        const Ref<pdf_obj> parentReference = referenceTo(m_engine, m_document, parent);
        mentions.visit(m_engine.call(pdf_resolve_indirect_chain, parentReference));
    }
    for (std::size_t left = m_handles.size(); left > 0 && !mentions.isDone(); --left)
        mentions.visit(m_engine.call(pdf_resolve_indirect_chain, m_handles[left - 1]->value));
    for (int number = 1; number < m_engine.call(pdf_xref_len, m_document) && !mentions.isDone(); ++number) {
        const pdf_xref_entry* entry = m_engine.call(pdf_get_xref_entry, m_document, number);
        if (entry && entry->obj)
            mentions.visit(entry->obj);
    }
    if (mentions.changedAnArray())
        arrayChanged();
}

void ObjectTable::makeIndirectIfHeld(Object& object)
{
    constexpr int kHandle = 1;
    if (owns(object) && m_engine.call(pdf_is_dict, object.value) && m_engine.call(pdf_obj_refs, object.value) > kHandle)
        makeIndirect(object);
}

bool ObjectTable::holdsDirectly(pdf_obj* value, pdf_obj* target) const
{
    if (value == target)
        return true;
    constexpr int kOne = 1;
    Mentions mentions(m_engine, target, nullptr, kOne);
    mentions.visit(value);
    return mentions.isDone();
}

Object* ObjectTable::release(std::unique_ptr<ObjectTable> table, Object* object)
{
    table.release()->m_isReleased = true;
    return object;
}

pdf_obj* ObjectTable::adopt(Object& object)
{
    if (object.table != this && object.table->m_isReleased) {
        const std::unique_ptr<ObjectTable> from(object.table);
        // The values stay until all have moved, so that no new one can take the place of one that has yet to move.
        std::vector<Ref<pdf_obj>> before;
        for (const std::unique_ptr<Object>& handle : from->m_handles)
            before.push_back(m_engine.make(pdf_keep_obj, handle->value));
        Moves moves;
        moveIn(*from, object.value, moves);
        // The others move too, such as a copy of it or a part taken out of it, or they would be no document's.
        for (std::size_t index = 0; index < before.size(); ++index) {
            if (from->m_handles[index]->value.get() == before[index].get())
                moveIn(*from, before[index], moves);
        }
        for (std::unique_ptr<Object>& handle : from->m_handles) {
            handle->table = this;
            m_handles.push_back(std::move(handle));
        }
        // What two held there is one object here, which both refer to.
        moves.made.clear();
        constexpr int kHandleAndOneHolder = 2;
        for (Object* shared : moves.shared) {
            if (m_engine.call(pdf_obj_refs, shared->value) > kHandleAndOneHolder)
                makeIndirect(*shared);
        }
    }
    return object.value;
}

Object* ObjectTable::add(Ref<pdf_obj> value, int number)
{
    return m_handles.emplace_back(std::make_unique<Object>(Object{this, std::move(value), number})).get();
}

/// MuPDF ties dictionaries and arrays to a document for good, so they are made anew and their handles follow.
Ref<pdf_obj> ObjectTable::moveIn(ObjectTable& from, pdf_obj* value, Moves& moves)
{
    if (const auto made = moves.made.find(value); made != moves.made.end()) {
        const auto known = m_direct.find(made->second.get());
        if (known != m_direct.end() && m_engine.call(pdf_is_dict, value)
            && std::find(moves.shared.begin(), moves.shared.end(), known->second) == moves.shared.end())
            moves.shared.push_back(known->second);
        return m_engine.make(pdf_keep_obj, made->second);
    }

    Ref<pdf_obj> moved;
    if (m_engine.call(pdf_is_dict, value)) {
        moved = m_engine.make(pdf_new_dict, m_document, 0);
        for (int i = 0; i < m_engine.call(pdf_dict_len, value); ++i) {
            m_engine.call(pdf_dict_put, moved, m_engine.call(pdf_dict_get_key, value, i),
                          moveIn(from, m_engine.call(pdf_dict_get_val, value, i), moves));
        }
    } else if (m_engine.call(pdf_is_array, value)) {
        moved = m_engine.make(pdf_new_array, m_document, 0);
        for (int i = 0; i < m_engine.call(pdf_array_len, value); ++i)
            m_engine.call(pdf_array_push, moved, moveIn(from, m_engine.call(pdf_array_get, value, i), moves));
    } else {
        moved = m_engine.make(pdf_keep_obj, value);
    }
    moves.made.emplace(value, m_engine.make(pdf_keep_obj, moved));

    if (const auto known = from.m_direct.find(value); known != from.m_direct.end()) {
        known->second->value = m_engine.make(pdf_keep_obj, moved);
        m_direct.emplace(moved, known->second);
    }
    return moved;
}

} // namespace devhost::pdf
