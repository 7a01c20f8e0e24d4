#pragma once

#include "sdk/entry.h"
#include "sdk/extension.h"

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

/// A sibling plug-in's functions, by slot.
struct _t_ZT_ExtensionTable {
    std::map<int, sdk::RawFunction> functions;
};

namespace devhost {

namespace detail {

/// Gives the function that is bound to an entry, which may well capture, a plain address.
template<const auto& entry, typename Signature = typename std::decay_t<decltype(entry)>::Signature>
struct Binding;

template<const auto& entry, typename Result, typename... Arguments>
struct Binding<entry, Result(Arguments...)> {
    using Function = std::function<Result(Arguments...)>;
    static inline Function function;

    static Result call(Arguments... arguments) { return function(static_cast<Arguments&&>(arguments)...); }

    template<typename OtherResult>
    static std::true_type takesSameArguments(const std::function<OtherResult(Arguments...)>&);
};

} // namespace detail

/// The host's side of sdk/: the functions that answer the plug-in's look-ups. A process has one table at a time.
///
/// Entries and the functions of sibling plug-ins are bound alike:
/// \code
/// table.bind<HostAppIsDarkSkin>([&facts] { return facts.darkSkin; });
/// table.bind<OcrExtGetLastError>([] { return kNoEngine; });
/// \endcode
/// Any thread may call an entry, but the table may only be changed while no other thread does.
class EntryTable
{
public:
    EntryTable();
    ~EntryTable();
    Q_DISABLE_COPY_MOVE(EntryTable)

    /// What the plug-in is handed at set-up.
    static const sdk::CoreManager* coreManager();

    /// Fails to compile unless \p function takes exactly the entry's arguments.
    template<const auto& entry, typename Function>
    void bind(Function function)
    {
        static_assert(decltype(detail::Binding<entry>::takesSameArguments(std::function(function)))::value);
        replace<entry>(std::move(function));
    }

    /// Binds an entry that always gives the same answer.
    template<const auto& entry, typename Value>
    void answer(Value value)
    {
        replace<entry>([value](const auto&...) { return value; });
    }

    /// Binds entries whose effect nobody relies on: they do nothing, and answer zero or null.
    template<const auto&... entries>
    void ignore()
    {
        (replace<entries>([](const auto&...) { return typename detail::Binding<entries>::Function::result_type(); }),
         ...);
    }

    /// Binds anything that can be called with the entry's arguments, and answers what was bound before.
    template<const auto& entry>
    auto replace(typename detail::Binding<entry>::Function function)
    {
        using Binding = detail::Binding<entry>;
        m_cleanUps.push_back([] { Binding::function = nullptr; });
        place(entry) = reinterpret_cast<sdk::RawFunction>(&Binding::call);
        return std::exchange(Binding::function, std::move(function));
    }

    /// Makes the host one that lacks the entry, or the whole sibling.
    template<const auto& entry>
    void remove()
    {
        place(entry) = nullptr;
    }
    void remove(const sdk::Extension& extension);

    /// Null when nothing is bound.
    sdk::RawFunction find(sdk::Category category, int selector) const;

    /// \p observer hears of every look-up, and so of every call, on the thread that makes it.
    void setObserver(std::function<void(sdk::Category, int selector)> observer);

private:
    template<sdk::Category category, int selector, typename Signature>
    sdk::RawFunction& place(sdk::Entry<category, selector, Signature>)
    {
        return place(category, selector);
    }

    template<const sdk::Extension& extension, int slot, typename Signature>
    sdk::RawFunction& place(sdk::ExtensionEntry<extension, slot, Signature>)
    {
        return m_extensions[&extension].functions[slot];
    }

    sdk::RawFunction& place(sdk::Category category, int selector);
    _t_ZT_ExtensionTable* findExtension(const char* name, int version);

    std::vector<std::vector<sdk::RawFunction>> m_functions;
    std::map<const sdk::Extension*, _t_ZT_ExtensionTable> m_extensions;
    std::function<void(sdk::Category, int)> m_observer;
    std::vector<void (*)()> m_cleanUps;
};

} // namespace devhost
