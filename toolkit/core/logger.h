#pragma once

#include <exception>
#include <iosfwd>
#include <map>
#include <mutex>
#include <string>

/// The process-wide, in-memory log. It keeps the latest message of each level and may be used from any thread.
class VUVUreLogger
{
public:
    enum ErrorCode : int { Info, Warning, Error, FatalError, Exception };

    static VUVUreLogger& GetInstance();

    /// Replaces the message kept for the level.
    void Log(ErrorCode code, const std::wstring& message);

    void LogInfo(const std::wstring& message) { Log(Info, message); }
    void LogWarning(const std::wstring& message) { Log(Warning, message); }
    void LogError(const std::wstring& message) { Log(Error, message); }
    void LogFatalError(const std::wstring& message) { Log(FatalError, message); }
    void LogException(const std::wstring& message) { Log(Exception, message); }

    /// Logs the exception's text, each byte as one character.
    void LogException(const std::exception& exception);

    /// Writes one line for each level that has a message, the mildest first. The log is not cleared.
    void WriteLog(std::wostream& stream);

private:
    VUVUreLogger() = default;

    std::map<ErrorCode, std::wstring> entries_;
    std::mutex mutex_;
};

namespace VUVUre {

/// Replaces the file with the log, in UTF-8. A file that cannot be opened is skipped silently.
void WriteLogToFile(const std::string& path);

} // namespace VUVUre
