#include "toolkit/core/exception.h"

namespace VUVUre {

AgnosticUIException::AgnosticUIException(const char* file, int line, const char* message)
    : m_file(file)
    , m_text(m_file.empty() ? message : m_file + ": " + std::to_string(line) + " \"" + message + '"')
    , m_line(line)
{}

void throwInvalidControl()
{
    throw AgnosticUIException("", 0, "Control is not valid.");
}

} // namespace VUVUre
