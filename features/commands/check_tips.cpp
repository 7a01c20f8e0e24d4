#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/localised_texts.h"
#include "common/text.h"
#include "document/services.h"
#include "features/commands/smart_commands.h"
#include "sdk/entries/formatting.h"

#include <QString>

#include <optional>
#include <vector>

namespace {

struct Question {
    const wchar_t* formatId;
    std::vector<std::wstring> values;
};

std::wstring textOf(JsonParam value)
{
    return value.as<std::wstring>().value_or(std::wstring());
}

/// True for clockwise and false for counterclockwise, in any case of their letters and with blanks around them; an
/// absent or empty direction is clockwise. Nothing for any other, which the wizard refuses: it has no question of its
/// own.
std::optional<bool> isClockwise(JsonParam direction)
{
    if (direction.isMissing())
        return true;
    const std::optional<std::wstring> text = direction.as<std::wstring>();
    if (!text)
        return std::nullopt;
    const std::wstring word = QString::fromStdWString(*text).trimmed().toStdWString();
    if (word.empty() || Common::EqualNoCase(word, L"clockwise"))
        return true;
    if (Common::EqualNoCase(word, L"counterclockwise"))
        return false;
    return std::nullopt;
}

/// A command that is written in the action wizard's terms has a question of its own. The page's keywords, which are
/// all that the bridge lets through, share the general one.
Question questionFor(JsonParam command)
{
    const std::wstring name = textOf(command["function"]);
    const JsonParam args = command["args"];
    const auto text = [&args](const char* key) { return textOf(args[key]); };
    const std::wstring pages = text("PageArray");
    const bool before = args["Option"].isMissing() || text("Option") == L"before";

    if (name == L"DeletePages")
        return {L"IDS_TC_DELETE_PAGES", {pages}};
    if (name == L"ExtractPages")
        return {L"IDS_TC_EXTRACT_PAGES", {pages}};
    if (name == L"ReplacePages")
        return {L"IDS_TC_REPLACE_PAGES", {text("FromPageSrc"), text("FromPageDst"), pages, text("DIText")}};
    if (name == L"RotatePages") {
        if (const std::optional<bool> clockwise = isClockwise(args["Direction"]))
            return {*clockwise ? L"IDS_TC_ROTATE_PAGES_CLOCKWISE" : L"IDS_TC_ROTATE_PAGES_COUNTERCLOCKWISE",
                    {pages, text("Degrees")}};
    }
    if (name == L"InsertBlankPage") {
        const std::wstring count = text("InsertCount");
        return {before ? L"IDS_TC_INSERT_BLANK_PAGE_BEFORE" : L"IDS_TC_INSERT_BLANK_PAGE_AFTER",
                {count.empty() ? L"1" : count, text("PageString")}};
    }
    if (name == L"InsertPages") {
        return {before ? L"IDS_TC_INSERT_PAGES_BEFORE" : L"IDS_TC_INSERT_PAGES_AFTER",
                {pages, text("DIText"), text("PageString")}};
    }
    return {L"IDS_TC_UTILS_CHECK_TIPS", {name}};
}

std::wstring format(const Question& question)
{
    std::vector<const wchar_t*> values;
    for (const std::wstring& value : question.values)
        values.push_back(value.c_str());
    sdk::WideString text;
    HostLocaleFormat(text.out(), CAiAsstAui::GetXmlString(question.formatId).c_str(), values.data(),
                     static_cast<int>(values.size()));
    return text.text();
}

} // namespace

std::string CAsstSmartCmd::GetCmdCheckTip(const std::string& params) const
{
    const Json::Value command = CAiAsstUtils::parseJsonFromString(params);
    if (!knows(keywordOf(command)) || !command.isMember("args"))
        return GetReturnCmdDataJson(kSeeTip, {});
    return callHandler(command, /*check=*/true);
}

std::string CAsstSmartCmd::GetCmdCheckTip(const Json::Value& command) const
{
    // The reply's writer escapes the quotes once more; the page expects to find the backslashes.
    return CAiAsstUtils::EscapeQuotes(Common::ToString(format(questionFor(JsonParam(command)))));
}
