/*
 * Collects the runs in one wide string and converts it to UTF-8 once, at the end.
 */
#include "features/commands/element_text.h"

#include "common/host_strings.h"

std::string TextElementArray2Text(const std::vector<aiass_extrator::TextElement>& elements)
{
    std::wstring text;
    for (const aiass_extrator::TextElement& element : elements) {
        for (const aiass_extrator::TextData& run : element.texts)
            text += run.text + L' ';
    }
    // Drops the space after the last run.
    if (!text.empty())
        text.pop_back();
    return Common::ToString(text);
}
