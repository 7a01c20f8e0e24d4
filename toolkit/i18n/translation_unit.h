#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

/// The translated texts of forms, by the form's file name and the line on which each text starts.
class TSTranslationUnit
{
public:
    /// Texts escaped for XML, by line number. The first line is 1.
    using Lines = std::map<std::uint64_t, std::wstring>;

    /// A line that has a text already keeps it. A negative line sorts after all others.
    void AddMessageFromTS(std::wstring file, int line, std::wstring text);

    /// Adds the other's texts; those already here stay.
    void AppendTsTranslationUnit(const TSTranslationUnit& other);

    /// Null when nothing is recorded for that form.
    const Lines* linesOf(const std::wstring& file) const;

private:
    std::unordered_map<std::wstring, Lines> m_forms;
};
