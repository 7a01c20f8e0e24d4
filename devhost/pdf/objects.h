#pragma once

#include "devhost/core/live_objects.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/native.h"

#include <memory>
#include <unordered_map>
#include <vector>

/// The handle of a PDF object, known in the host as devhost::pdf::Object.
struct _t_ZPD_Object {
    devhost::pdf::ObjectTable* table = nullptr;
    /// An indirect object is held by a reference too, which MuPDF's functions follow.
    devhost::pdf::Ref<pdf_obj> value;
    /// Zero unless the handle stands for an indirect object itself.
    int number = 0;
};

namespace devhost::pdf {

/// Gives each object of a document one handle, and owns the handles. Its members throw Error.
class ObjectTable : Counted<ObjectTable>
{
public:
    ObjectTable(const Engine& engine, pdf_document* document);
    /// For objects outside any document, such as a dictionary of options. The engine is the calling thread's.
    ObjectTable();

    const Engine& engine() const { return m_engine; }

    /// The handle of \p value as it is stored, which may be a reference. Null for null.
    Object* stored(pdf_obj* value);
    /// The handle of what \p value refers to, or of \p value itself. Null when there is no such object.
    Object* resolved(pdf_obj* value);
    Object* indirect(int number);

    /// Makes an empty dictionary or array, with pdf_new_dict() or pdf_new_array().
    Object* create(pdf_obj* (*newContainer)(fz_context*, pdf_document*, int));
    /// Whether \p object is one of this table's.
    bool owns(const Object& object) const { return object.table == this; }
    /// Makes \p object, a direct one of this table's, an indirect object of the document, and its handle that object's.
    /// What held it directly holds a reference to it instead, as far as the document and the handles lead: MuPDF
    /// writes a direct object anew wherever it is held, and may put a copy in place of a direct annotation.
    void makeIndirect(Object& object);
    /// The same for \p value, a direct one, when it has a handle.
    void makeIndirectIfHandled(pdf_obj* value);
    /// The same for \p object when it is a direct dictionary that something holds already, before it goes into one more
    /// place: each place would be written with a copy of its own, and read back as another dictionary.
    void makeIndirectIfHeld(Object& object);
    /// Whether \p target is \p value or lies in it as a direct object, which follows no reference.
    bool holdsDirectly(pdf_obj* value, pdf_obj* target) const;

    /// Counts the changes that the plug-in makes to an array in place, which someone who indexes an array of this table
    /// could not see in the array itself.
    void arrayChanged() { ++m_arrayChanges; }
    quint64 arrayChanges() const { return m_arrayChanges; }

    /// Gives \p object, which is the first of a table without a document, to the plug-in until adopt() takes it.
    static Object* release(std::unique_ptr<ObjectTable> table, Object* object);
    /// The value to put into one of this table's objects for \p object. If that was released, it moves here, and so
    /// does every other object of its table; a dictionary that two of them held is one object of the document here.
    pdf_obj* adopt(Object& object);

private:
    /// What one adopt() has made anew, by what it was, and the handles of dictionaries that it came to more than once.
    struct Moves {
        std::unordered_map<pdf_obj*, Ref<pdf_obj>> made;
        std::vector<Object*> shared;
    };

    Object* add(Ref<pdf_obj> value, int number);
    void referToFromHolders(pdf_obj* direct, pdf_obj* reference, int parent, int holders);
    Ref<pdf_obj> moveIn(ObjectTable& from, pdf_obj* value, Moves& moves);

    const Engine& m_engine;
    pdf_document* m_document;
    bool m_isReleased = false;
    quint64 m_arrayChanges = 0;
    std::vector<std::unique_ptr<Object>> m_handles;
    std::unordered_map<pdf_obj*, Object*> m_direct;
    std::unordered_map<int, Object*> m_indirect;
};

} // namespace devhost::pdf
