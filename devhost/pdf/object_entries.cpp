/*
 * Serves calls on PDF values by passing them to MuPDF through the table that each object belongs
 * to. Getters wrap what they find in that same table: stored keeps a reference as it is, while
 * resolved follows it. Objects made from nothing get a table of their own from createReleased.
 * Setters change the MuPDF value in place, and the one that puts any object into a dictionary goes
 * through the checks of setElement.
 */
#include "devhost/core/strings.h"
#include "devhost/pdf/binding.h"
#include "devhost/pdf/document.h"
#include "devhost/pdf/objects.h"
#include "sdk/entries/pdf_objects.h"

namespace devhost::pdf {
namespace {

using Type = sdk::PdfObjectType;

/// Calls a MuPDF function whose first argument is the object.
template<typename Function, typename... Arguments>
auto on(Object* object, Function function, const Arguments&... arguments)
{
    return object->table->engine().call(function, object->value, arguments...);
}

/// Makes a value with the object's engine.
template<typename Function, typename... Arguments>
Ref<pdf_obj> valueFor(Object* object, Function function, const Arguments&... arguments)
{
    return object->table->engine().make(function, arguments...);
}

Type typeOf(Object* object)
{
    // Only an object without a number shows as a reference. One with a number is judged by what
    // its value leads to, as MuPDF's tests follow references themselves.
    if (object->number == 0 && on(object, pdf_is_indirect))
        return Type::Reference;
    // The order matters: pdf_is_dict also holds for a stream, so with the two swapped a stream
    // would show as a dictionary.
    static constexpr std::pair<int (*)(fz_context*, pdf_obj*), Type> kTests[] = {
        {pdf_is_stream, Type::Stream}, {pdf_is_dict, Type::Dictionary}, {pdf_is_array, Type::Array},
        {pdf_is_name, Type::Name},     {pdf_is_string, Type::String},   {pdf_is_number, Type::Number},
        {pdf_is_bool, Type::Boolean},
    };
    for (const auto& [test, type] : kTests) {
        if (on(object, test))
            return type;
    }
    return Type::Null;
}

/// \p value, which was found in \p holder, with references followed; null unless it passes the test.
Object* resolvedIf(int (*test)(fz_context*, pdf_obj*), Object* holder, pdf_obj* value)
{
    // The test follows references too, so it sees the value that resolved is to answer, and a
    // stream passes as a dictionary.
    return holder->table->engine().call(test, value) ? holder->table->resolved(value) : nullptr;
}

std::string bytesOf(Object* holder, pdf_obj* value)
{
    const Engine& engine = holder->table->engine();
    if (engine.call(pdf_is_name, value))
        return engine.call(pdf_to_name, value);
    // The size comes from MuPDF, as a string may hold zero bytes. A value that is neither name nor
    // string, or a key that is missing, gives size 0 and so no bytes.
    size_t size = 0;
    const char* bytes = engine.call(pdf_to_string, value, &size);
    return {bytes, size};
}

/// Puts \p value into \p dict, unless that would make a dictionary hold itself directly, which no writer could end. A
/// dictionary that is held already goes in as a reference, and so do the others that hold it.
void setElement(Object* dict, const char* key, Object* value)
{
    pdf_obj* adopted = dict->table->adopt(*value);
    // Looked at before anything is put in: with A held inside B, putting B into A is refused, and
    // so is putting A into itself.
    if (dict->table->holdsDirectly(adopted, on(dict, pdf_resolve_indirect_chain)))
        throw Error("A dictionary cannot hold itself");
    // Has to come before the put, which reads value->value afresh: by then it may be a reference
    // instead of the dictionary itself.
    dict->table->makeIndirectIfHeld(*value);
    on(dict, pdf_dict_puts, key, value->value);
}

Object* clone(Object* object, bool resolveReferences)
{
    // A reference without a number is copied as a reference unless the caller asks to follow it. A
    // numbered object is followed in any case, since a copy of its reference would still lead to
    // the original.
    pdf_obj* original =
        object->number || resolveReferences ? on(object, pdf_resolve_indirect_chain) : object->value.get();
    return object->table->stored(valueFor(object, pdf_deep_copy_obj, original));
}

// Makes an object for an entry that is given no other object whose table could take it. The table
// stays owned here until make is done, so an error destroys it with what it holds; then release
// takes table and object together.
template<typename Make>
Object* createReleased(Make make)
{
    return attempt([&make] {
        auto table = std::make_unique<ObjectTable>();
        Object* object = make(*table);
        return ObjectTable::release(std::move(table), object);
    });
}

void bindAnyObject(EntryTable& table)
{
    bindGuarded<HostPdfObjectGetType>(table, typeOf);
    bindGuarded<HostPdfObjectGetDirect>(table, [](Object* object) { return object->table->resolved(object->value); });
    bindGuarded<HostPdfObjectGetDict>(table,
                                      [](Object* object) { return resolvedIf(pdf_is_dict, object, object->value); });
    bindGuarded<HostPdfObjectGetArray>(table,
                                       [](Object* object) { return resolvedIf(pdf_is_array, object, object->value); });
    bindGuarded<HostPdfObjectGetObjNum>(table, [](Object* object) { return static_cast<quint32>(object->number); });
    bindGuarded<HostPdfObjectGetString>(
        table, [](Object* object, _t_ZT_ByteString** out) { assign(out, bytesOf(object, object->value)); });
    bindGuarded<HostPdfObjectClone>(table, clone);

    bindGuarded<HostPdfNameNew>(table, [](const char* name) {
        return createReleased(
            [name](ObjectTable& objects) { return objects.stored(objects.engine().make(pdf_new_name, name)); });
    });
}

void bindDictionaryGetters(EntryTable& table)
{
    // Looks only for the key: one whose value is a reference to nothing still counts.
    bindGuarded<HostPdfDictHasKey>(
        table, [](Object* dict, const char* key) { return on(dict, pdf_dict_gets, key) != nullptr; });
    bindGuarded<HostPdfDictGetElement>(
        table, [](Object* dict, const char* key) { return dict->table->stored(on(dict, pdf_dict_gets, key)); });
    bindGuarded<HostPdfDictGetDict>(table, [](Object* dict, const char* key) {
        return resolvedIf(pdf_is_dict, dict, on(dict, pdf_dict_gets, key));
    });
    bindGuarded<HostPdfDictGetArray>(table, [](Object* dict, const char* key) {
        return resolvedIf(pdf_is_array, dict, on(dict, pdf_dict_gets, key));
    });
    // A missing key, or a value that is no number, gives 0.
    bindGuarded<HostPdfDictGetInteger>(table, [](Object* dict, const char* key) {
        return dict->table->engine().call(pdf_to_int, on(dict, pdf_dict_gets, key));
    });
    bindGuarded<HostPdfDictGetString>(table, [](Object* dict, const char* key, _t_ZT_ByteString** out) {
        assign(out, bytesOf(dict, on(dict, pdf_dict_gets, key)));
    });
}

void bindDictionarySetters(EntryTable& table)
{
    table.bind<HostPdfDictNew>(
        [] { return createReleased([](ObjectTable& objects) { return objects.create(pdf_new_dict); }); });
    // A null value changes nothing, and does not remove the key either.
    bindGuarded<HostPdfDictSetElement>(table, [](Object* dict, const char* key, Object* value, Document*) {
        if (value)
            setElement(dict, key, value);
    });
    // A new number holds no other value and is held nowhere yet, so it needs none of setElement's
    // checks. The dictionary keeps its own count on it when the Ref here lets go.
    bindGuarded<HostPdfDictSetInteger>(table, [](Object* dict, const char* key, int value) {
        on(dict, pdf_dict_puts, key, valueFor(dict, pdf_new_int, value));
    });
    bindGuarded<HostPdfDictSetNumber>(table, [](Object* dict, const char* key, float value) {
        on(dict, pdf_dict_puts, key, valueFor(dict, pdf_new_real, value));
    });
    bindGuarded<HostPdfDictSetName>(table, [](Object* dict, const char* key, const char* name) {
        on(dict, pdf_dict_puts, key, valueFor(dict, pdf_new_name, name));
    });
    bindGuarded<HostPdfDictSetString>(table, [](Object* dict, const char* key, _t_ZT_ByteString* value) {
        on(dict, pdf_dict_puts, key, valueFor(dict, pdf_new_string, value->text.data(), value->text.size()));
    });
    // When the table answers no object for the number, the key stays as it was.
    bindGuarded<HostPdfDictSetReference>(table, [](Object* dict, const char* key, Document*, quint32 number) {
        if (Object* target = dict->table->indirect(static_cast<int>(number)))
            on(dict, pdf_dict_puts, key, target->value);
    });
    bindGuarded<HostPdfDictRemoveKey>(table, [](Object* dict, const char* key) { on(dict, pdf_dict_dels, key); });
}

void bindArrays(EntryTable& table)
{
    table.bind<HostPdfArrayNew>(
        [] { return createReleased([](ObjectTable& objects) { return objects.create(pdf_new_array); }); });
    bindGuarded<HostPdfArrayGetCount>(table, [](Object* array) { return on(array, pdf_array_len); });
    bindGuarded<HostPdfArrayGetElement>(
        table, [](Object* array, int index) { return array->table->stored(on(array, pdf_array_get, index)); });
    bindGuarded<HostPdfArrayGetDirectElement>(
        table, [](Object* array, int index) { return array->table->resolved(on(array, pdf_array_get, index)); });
    bindGuarded<HostPdfArrayGetString>(table, [](Object* array, int index, _t_ZT_ByteString** out) {
        assign(out, bytesOf(array, on(array, pdf_array_get, index)));
    });
    // Both entries that change an array tell the table afterwards, and a further one has to keep
    // to that.
    bindGuarded<HostPdfArrayAddNumber>(table, [](Object* array, float value) {
        on(array, pdf_array_push_real, value);
        array->table->arrayChanged();
    });
    // Only a numbered object can be referred to, so a null target or a direct value leaves the
    // array alone.
    bindGuarded<HostPdfArraySetElementRef>(table, [](Object* array, int index, Object* target, Document*) {
        if (!target || !target->number)
            return;
        on(array, pdf_array_put, index, target->value);
        array->table->arrayChanged();
    });
}

} // namespace

void bindObjects(EntryTable& table)
{
    bindAnyObject(table);
    bindDictionaryGetters(table);
    bindDictionarySetters(table);
    bindArrays(table);
}

} // namespace devhost::pdf
