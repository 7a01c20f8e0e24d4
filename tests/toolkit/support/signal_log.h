#pragma once

#include "toolkit/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace test {

/// Records the emissions of several signals in one list, each as its name and its arguments.
///
///     test::SignalLog log;
///     log.watch(edit->TextChanged, "changed").watch(edit->ReturnPressed, "return");
///     ...
///     EXPECT_THAT(log.take(), ElementsAre("changed(abc)", "return"));
class SignalLog
{
public:
    template<typename... Args>
    SignalLog& watch(VUVUre::Signal<Args...>& signal, const std::string& name)
    {
        signal.connect([entries = m_entries, name](const Args&... args) {
            std::string list;
            [[maybe_unused]] const char* separator = "";
            ((list += std::exchange(separator, ", ") + print(args)), ...);
            entries->push_back(sizeof...(args) ? name + '(' + list + ')' : name);
        });
        return *this;
    }

    /// What was emitted since the last call.
    std::vector<std::string> take() { return std::exchange(*m_entries, {}); }

private:
    /// Texts stand bare and enumerators as numbers. For other types, GoogleTest's PrintTo() decides.
    template<typename Value>
    static std::string print(const Value& value)
    {
        if constexpr (std::is_same_v<Value, std::wstring>)
            return QString::fromStdWString(value).toStdString();
        else if constexpr (std::is_enum_v<Value>)
            return std::to_string(static_cast<long long>(value));
        else
            return testing::PrintToString(value);
    }

    // Shared with the handlers, so that the log may end before the signals do.
    std::shared_ptr<std::vector<std::string>> m_entries = std::make_shared<std::vector<std::string>>();
};

} // namespace test
