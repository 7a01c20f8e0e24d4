#include "toolkit/i18n/translation_unit.h"

#include <utility>

void TSTranslationUnit::AddMessageFromTS(std::wstring file, int line, std::wstring text)
{
    m_forms[std::move(file)].try_emplace(static_cast<std::uint64_t>(line), std::move(text));
}

void TSTranslationUnit::AppendTsTranslationUnit(const TSTranslationUnit& other)
{
    for (const auto& [file, lines] : other.m_forms)
        m_forms[file].insert(lines.begin(), lines.end());
}

const TSTranslationUnit::Lines* TSTranslationUnit::linesOf(const std::wstring& file) const
{
    const auto found = m_forms.find(file);
    return found == m_forms.end() ? nullptr : &found->second;
}
