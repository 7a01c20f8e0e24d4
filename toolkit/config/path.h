#pragma once

#include <string>
#include <utility>

namespace zqcpp17 {

/// A path as it was written, and the separator it uses: '/' if it holds one, otherwise a backslash.
template<typename Char>
class base_path
{
public:
    using string_type = std::basic_string<Char>;

    explicit base_path(string_type text = {})
        : m_text(std::move(text))
        , m_separator(m_text.find(Char('/')) == string_type::npos ? Char('\\') : Char('/'))
    {}

    const string_type& text() const { return m_text; }
    Char separator() const { return m_separator; }
    bool empty() const { return m_text.empty(); }

    /// What follows the last separator; the whole path when it has none.
    string_type filename() const { return m_text.substr(m_text.rfind(m_separator) + 1); }

    /// The file name from its last '.' on; empty when it has none.
    string_type extension() const
    {
        const string_type name = filename();
        const auto dot = name.rfind(Char('.'));
        return dot == string_type::npos ? string_type() : name.substr(dot);
    }

private:
    string_type m_text;
    Char m_separator;
};

using path = base_path<wchar_t>;

} // namespace zqcpp17
