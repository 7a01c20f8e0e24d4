#pragma once

/// \file
/// Keeps exceptions on the plug-in's side wherever the host, Qt or the web page calls in.

#include <type_traits>
#include <utility>

namespace sdk {

/// Logs the exception that is being handled.
void reportCurrentException() noexcept;

/// Runs \p work. When it throws, logs the exception and answers zero, null, empty or nothing.
template<typename Work>
std::invoke_result_t<Work> guarded(Work&& work) noexcept
{
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        reportCurrentException();
        return std::invoke_result_t<Work>();
    }
}

namespace detail {

template<auto function>
struct GuardedFunction;

template<typename Result, typename... Arguments, Result (*function)(Arguments...)>
struct GuardedFunction<function> {
    static Result call(Arguments... arguments)
    {
        return guarded([&] { return function(std::forward<Arguments>(arguments)...); });
    }
};

template<typename Client, typename Result, typename... Arguments, Result (Client::*member)(Arguments...)>
struct GuardedFunction<member> {
    static Result call(void* client, Arguments... arguments)
    {
        return guarded([&] { return (static_cast<Client*>(client)->*member)(std::forward<Arguments>(arguments)...); });
    }
};

} // namespace detail

/// A guarded() form of \p function to put into a callback record. A member function is called on the client data.
/// \code
/// record.OnUndo = sdk::callback<&CAiNoteUndo::OnUndo>;
/// \endcode
template<auto function>
inline constexpr auto callback = &detail::GuardedFunction<function>::call;

} // namespace sdk
