/*
 * Reads a plug-in's version file in stages: load, decode, parse, find the attributes, and only
 * then fill the caller's struct. The lookups pass null along for whatever is missing, so a single
 * check at the end decides whether anything was found.
 */
#include "toolkit/core/plugin_version.h"

#include "toolkit/config/file_contents.h"
#include "toolkit/config/utf8.h"
#include "toolkit/core/xml.h"

using namespace VUVUre;

namespace {

/// The "value" of an entry under <Version>. It counts only when it follows the entry's "name".
const XmlAttribute* entryValue(const XmlNode& root, const char* entryName)
{
    const XmlNode* version = root.first_node("Version");
    const XmlNode* entry = version ? version->first_node(entryName) : nullptr;
    const XmlAttribute* name = entry ? entry->first_attribute("name") : nullptr;
    // The search starts behind "name", so an entry written with "value" first yields null.
    return name ? name->next_attribute("value") : nullptr;
}

std::wstring textOrEmpty(const XmlAttribute* attribute)
{
    return attribute ? textOf(*attribute) : std::wstring();
}

} // namespace

bool VUVUreUtils::GetPluginVersionInfo(const std::wstring& path, PluginVersionInfo& info)
{
    std::optional<std::string> text = readFileContents(path);
    if (!text || !decodeUtf8(*text))
        return false;

    const auto document = parseXml(*text);
    const XmlNode* root = document->first_node("Lumen");
    if (!root)
        return false;

    const XmlAttribute* version = root->first_attribute("version");
    const XmlAttribute* language = root->first_attribute("language");
    const XmlAttribute* description = entryValue(*root, "VerDes");
    const XmlAttribute* legalNotice = entryValue(*root, "VerLeg");
    // Presence counts, not content: an attribute with an empty value is enough to succeed.
    if (!version && !language && !description && !legalNotice)
        return false;

    // All four fields are replaced, so a missing value clears what the caller had there.
    info = {textOrEmpty(version), textOrEmpty(language), textOrEmpty(description), textOrEmpty(legalNotice)};
    return true;
}
