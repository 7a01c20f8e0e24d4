#pragma once

#include <exception>
#include <string>

namespace VUVUre {

/// The toolkit's one exception: a control has lost its widget, or a dialog cannot be built or closed.
class AgnosticUIException : public std::exception
{
public:
    /// The text is `file: line "message"`, or the message alone when the file is empty.
    AgnosticUIException(const char* file, int line, const char* message);

    const char* what() const noexcept override { return m_text.c_str(); }
    const std::string& file() const { return m_file; }
    int line() const { return m_line; }

private:
    std::string m_file;
    std::string m_text;
    int m_line;
};

/// Throws "Control is not valid.", the answer of an operation that cannot do without a widget that is gone.
[[noreturn]] void throwInvalidControl();

} // namespace VUVUre
