#include "toolkit/core/plugin_version.h"

#include "toolkit/core/strings.h"

#include <QFile>

#include <rapidxml/rapidxml.hpp>

namespace {

using Node = rapidxml::xml_node<>;
using Attribute = rapidxml::xml_attribute<>;

/// The "value" of an entry under <Version>. It counts only when it follows the entry's "name".
const Attribute* entryValue(const Node& root, const char* entryName)
{
    const Node* version = root.first_node("Version");
    const Node* entry = version ? version->first_node(entryName) : nullptr;
    const Attribute* name = entry ? entry->first_attribute("name") : nullptr;
    return name ? name->next_attribute("value") : nullptr;
}

std::wstring textOf(const Attribute* attribute)
{
    return attribute ? QString::fromUtf8(attribute->value()).toStdWString() : std::wstring();
}

} // namespace

bool VUVUreUtils::GetPluginVersionInfo(const std::wstring& path, VUVUre::PluginVersionInfo& info)
{
    QFile file(VUVUre::toQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // Parsed as UTF-8 bytes: in a wide text the parser would judge each character by its low byte.
    QByteArray text = file.readAll();
    rapidxml::xml_document<> document;
    document.parse<rapidxml::parse_default>(text.data());
    const Node* root = document.first_node("Lumen");
    if (!root)
        return false;

    const Attribute* version = root->first_attribute("version");
    const Attribute* language = root->first_attribute("language");
    const Attribute* description = entryValue(*root, "VerDes");
    const Attribute* legalNotice = entryValue(*root, "VerLeg");
    if (!version && !language && !description && !legalNotice)
        return false;

    info = {textOf(version), textOf(language), textOf(description), textOf(legalNotice)};
    return true;
}
