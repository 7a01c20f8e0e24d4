#pragma once

#include "devhost/core/entry_table.h"
#include "devhost/core/live_objects.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/native.h"

namespace devhost::pdf {

/// Binds an entry whose first argument is a handle. It answers zero or null when that is null, or when MuPDF fails.
template<const auto& entry, typename Function>
void bindGuarded(EntryTable& table, Function function)
{
    using Binding = detail::Binding<entry>;
    using Result = typename Binding::Function::result_type;
    static_assert(decltype(Binding::takesSameArguments(std::function(function)))::value);

    table.replace<entry>([function](auto* handle, auto... arguments) {
        if (!handle)
            return Result();
        return static_cast<Result>(attempt([&] { return function(handle, arguments...); }));
    });
}

/// For binding the entries that make an object which works on a page.
template<typename T>
T* createFor(Page* page)
{
    T* object = create<T>();
    object->page = page;
    return object;
}

void bindContents(EntryTable& table);
void bindDocuments(EntryTable& table);
void bindFiles(EntryTable& table);
void bindObjects(EntryTable& table);
void bindPages(EntryTable& table);
void bindTextEnhancer(EntryTable& table);

} // namespace devhost::pdf
