#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/json_text.h"
#include "document/services.h"
#include "features/commands/smart_commands.h"
#include "sdk/entries/ribbon.h"
#include "sdk/entries/siblings.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace {

/// What the action wizard calls a command or an argument, and the type that it gives an argument.
using WizardName = std::pair<std::string, std::string>;

/// Null for a name that the action wizard has no word for.
const WizardName* wizardName(const std::string& name)
{
    static const std::map<std::string, WizardName> sAI2ActionWiazrdNamePair{
        {"delete-page", {"DeletePages", ""}},
        {"extract-page", {"ExtractPages", ""}},
        {"replace-page", {"ReplacePages", ""}},
        {"rotate-pages", {"RotatePages", ""}},
        {"insert-page-with-blank", {"InsertBlankPage", ""}},
        {"insert-page-from-file", {"InsertPages", ""}},
        {"PageIndexes", {"PageArray", "text"}},
        {"Option", {"PDFState", "integer"}},
        {"From", {"FromPageSrc", "integer"}},
        {"To", {"FromPageDst", "integer"}},
        {"DestPageIndexes", {"PageArray", "text"}},
        {"Direction", {"Direction", "text"}},
        {"PageRange", {"PageArray", "text"}},
        {"PageIndex", {"PageString", "integer"}},
        {"DIText", {"DIText", "text"}},
        {"ZQFolder", {"ZQFolder", "text"}},
    };
    const auto found = sAI2ActionWiazrdNamePair.find(name);
    return found != sAI2ActionWiazrdNamePair.end() ? &found->second : nullptr;
}

std::string extractMode(const std::string& option)
{
    static const std::map<std::string, std::string> modes{{"modeOne", "0"}, {"modeSplit", "1"}, {"modeEach", "2"}};
    const auto found = modes.find(option);
    return found != modes.end() ? found->second : "0";
}

struct Item {
    std::string name;
    std::string type;
    std::string value;
};

Item itemFor(const std::string& command, const std::string& argument, const std::string& value)
{
    constexpr char kAllPages[] = "-2";
    if ((command == "InsertPages" || command == "InsertBlankPage") && argument == "Option")
        return {"InsertBefore", "boolean", value == "before" ? "true" : "false"};
    if (command == "ExtractPages" && argument == "Option")
        return {"PDFState", "integer", extractMode(value)};
    if (command == "ExtractPages" && argument == "PageIndexes")
        return {"PageArray", "text", value == "all" ? kAllPages : value};
    if (const WizardName* known = wizardName(argument))
        return {known->first, known->second, value};
    return {argument, "text", ""}; // The value of an unknown argument is not passed on.
}

/// An array or an object goes as its JSON text, so that the wizard cannot take it for an empty value.
std::string valueText(const Json::Value& value)
{
    if (!value.isArray() && !value.isObject())
        return JsonParam(value).text();
    std::string text = writeJson(value);
    text.pop_back(); // The line feed.
    return text;
}

/// Whether the name or the value of an argument holds a NUL. The wizard's texts end there, so it would be asked to do
/// something else than the page asked for.
bool holdsNul(const Json::Value& args)
{
    if (!args.isObject())
        return false;
    const std::vector<std::string> names = args.getMemberNames();
    return std::any_of(names.begin(), names.end(), [&args](const std::string& name) {
        return name.find('\0') != std::string::npos || valueText(args[name]).find('\0') != std::string::npos;
    });
}

/// Builds the elements of a command document, with one host string for all their values.
class ElementWriter
{
public:
    void set(_t_ZT_XmlElement* element, const char* attribute, const std::string& value)
    {
        HostWideStringSetText(m_value, Common::ToWString(value).c_str());
        HostXmlElementSetAttribute(element, attribute, m_value);
    }

    void addItems(_t_ZT_XmlElement* root, const std::string& command, const Json::Value& args)
    {
        _t_ZT_XmlElement* items = HostXmlElementNew("Items");
        HostXmlElementAppendChild(root, items);
        for (const std::string& argument : args.getMemberNames())
            addItem(items, itemFor(command, argument, valueText(args[argument])));
        if (command == "RotatePages")
            addItem(items, {"Degrees", "integer", "90"});
    }

private:
    void addItem(_t_ZT_XmlElement* items, const Item& item)
    {
        sdk::XmlElement element(HostXmlElementNew("Item"));
        set(element, "name", item.name);
        set(element, "type", item.type);
        set(element, "value", item.value);
        HostXmlElementAppendChild(items, element.release());
    }

    sdk::WideString m_value;
};

} // namespace

std::string CAsstSmartCmd::ActionWizardCmd(const Json::Value& command, bool check) const
{
    HostRibbonEntry41();
    if (check)
        return GetReturnCmdDataJson(kSeeTip, GetCmdCheckTip(command));

    // The table is looked up for each command: one kept from an earlier look-up may belong to a host, or a wizard,
    // that has gone since.
    HostPluginLoad(ActionWizardExt.plugin);
    _t_ZT_ExtensionTable* wizard = sdk::findPluginTable(ActionWizardExt);
    if (!wizard)
        return GetReturnCmdDataJson(kUnavailable, {});

    std::string text = command.toStyledString();
    if (!CheckPathParamValid(text))
        return GetReturnCmdDataJson(kNeedsFile, {});
    if (!CheckFolderParamValid(text))
        return GetReturnCmdDataJson(kNeedsFolder, {});
    if (holdsNul(JsonParam(command)["args"].value()))
        return GetReturnCmdDataJson(kSeeTip, failedTip());

    const sdk::XmlElement document = ai_text2commandJson2XML(text);
    const auto examine = ActionWizardExtEntry2.in(wizard);
    const auto run = ActionWizardExtRun.in(wizard);
    const sdk::WizardVerdict verdict = examine && run ? examine(document) : sdk::WizardVerdict::Unavailable;
    if (verdict == sdk::WizardVerdict::Unavailable)
        return GetReturnCmdDataJson(kUnavailable, {});

    switch (verdict == sdk::WizardVerdict::Refused ? sdk::WizardOutcome::Failed : run(document)) {
    case sdk::WizardOutcome::Failed:
        return GetReturnCmdDataJson(kSeeTip, failedTip());
    case sdk::WizardOutcome::Done:
        return GetReturnCmdDataJson(kSeeTip, {});
    case sdk::WizardOutcome::Cancelled:
        return GetReturnCmdDataJson(kCancelled, {});
    }
    return GetReturnCmdDataJson(kUnknownOutcome, {});
}

sdk::XmlElement CAsstSmartCmd::ai_text2commandJson2XML(const std::string& commandText)
{
    sdk::XmlElement root(HostXmlElementNew("Command"));
    const Json::Value command = CAiAsstUtils::parseJsonFromString(commandText);
    ElementWriter writer;

    const WizardName* known = wizardName(keywordOf(command));
    const std::string name = known ? known->first : keywordOf(command);
    if (JsonParam(command)["function"].value().isString()) {
        writer.set(root, "name", name);
        writer.set(root, "pauseBefore", "false");
        writer.set(root, "promptUser", "false");
        writer.set(root, "Source", "AISmartCmd");
    }
    if (const JsonParam args = JsonParam(command)["args"]; args.value().isObject())
        writer.addItems(root, name, args.value());

    std::cout << sdk::byteResult(HostXmlElementSerialize, root.get()) << std::endl;
    return root;
}
