/*
 * Stores one finished line for each level in a map and prints them on demand. Log() and WriteLog()
 * take the same mutex, so a reader never meets a half-replaced line. WriteLogToFile() gathers that
 * output in memory before it opens the file, so the lock is not held during disk access.
 */
#include "toolkit/core/logger.h"

#include "toolkit/core/strings.h"

#include <fstream>
#include <sstream>

namespace {

const wchar_t* prefixOf(VUVUreLogger::ErrorCode code)
{
    switch (code) {
    case VUVUreLogger::Info:
        return L"Info: ";
    case VUVUreLogger::Warning:
        return L"Warning: ";
    case VUVUreLogger::Error:
        return L"Error: ";
    case VUVUreLogger::FatalError:
        return L"Fatal Error: ";
    case VUVUreLogger::Exception:
        return L"Exception: ";
    }
    return L"";
}

} // namespace

VUVUreLogger& VUVUreLogger::GetInstance()
{
    static VUVUreLogger logger;
    return logger;
}

void VUVUreLogger::Log(ErrorCode code, const std::wstring& message)
{
    const std::lock_guard lock(mutex_);
    // The line break is stored with the message, so WriteLog() adds none.
    entries_[code] = message + L'\n';
}

void VUVUreLogger::LogException(const std::exception& exception)
{
    Log(Exception, VUVUre::toWString(QString::fromLatin1(exception.what())));
}

void VUVUreLogger::WriteLog(std::wostream& stream)
{
    const std::lock_guard lock(mutex_);
    // The map is ordered by the enum's values, which puts Info (0) first and Exception (4) last.
    for (const auto& [code, line] : entries_)
        stream << prefixOf(code) << line;
}

void VUVUre::WriteLogToFile(const std::string& path)
{
    // A wide file stream would convert by the global locale, and the "C" locale knows nothing beyond ASCII.
    std::wostringstream log;
    VUVUreLogger::GetInstance().WriteLog(log);
    std::ofstream(path) << toQString(log.str()).toStdString();
}
