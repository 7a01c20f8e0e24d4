#include "common/plugin_info.h"

#include "common/host_strings.h"
#include "sdk/entries/app.h"
#include "sdk/entries/xml.h"
#include "sdk/strings.h"
#include "toolkit/i18n/translator.h"

#include <QFileInfo>

#include <utility>

namespace Common {
namespace {

std::wstring stringTablePath(const std::wstring& prefix)
{
    const std::wstring language = sdk::wideResult(HostLocaleGetLanguage);
    return sdk::wideResult(HostAppGetAppFolder) + L"Resources/lang/" + language + L'/' + prefix + L"_strings_"
           + language + L".xml.zq";
}

_t_ZT_XmlElement* findChild(_t_ZT_XmlElement* parent, const std::string& tag)
{
    const int count = HostXmlElementCountChildren(parent);
    for (int i = 0; i < count; ++i) {
        _t_ZT_XmlElement* child = HostXmlElementGetChild(parent, i);
        if (sdk::byteResult(HostXmlElementGetTag, child) == tag)
            return child;
    }
    return nullptr;
}

void readChildValue(_t_ZT_XmlElement* parent, int index, std::wstring& target)
{
    std::wstring value = sdk::wideResult(HostXmlElementGetAttribute, HostXmlElementGetChild(parent, index), "value");
    if (!value.empty())
        target = std::move(value);
}

} // namespace

bool GetAuiXmlInfo(const std::wstring& prefix, std::wstring& description, std::wstring& copyright)
{
    const std::wstring path = stringTablePath(prefix);
    if (!QFileInfo::exists(QString::fromStdWString(path)))
        return false;

    const std::string xml = ToString(VUVUre::Translator::GetInstance()->ReadTranslationFile(path));
    const sdk::XmlElement root(HostXmlElementParse(xml.c_str(), static_cast<int>(xml.size())));
    if (_t_ZT_XmlElement* version = root ? findChild(root, "Version") : nullptr) {
        readChildValue(version, 0, description);
        readChildValue(version, 1, copyright);
    }
    return true;
}

void SetAuiPluginInfo(PIHandshakeData_V0100* handshake, ZT_PluginInfo& info, const std::wstring& prefix,
                      const std::wstring& text)
{
    // The record holds only pointers, and both the caller and the host keep it.
    static struct {
        std::wstring text;
        std::wstring description;
        std::wstring copyright;
    } kept;

    kept = {text, {}, {}};
    GetAuiXmlInfo(prefix, kept.description, kept.copyright);
    info = {kept.text.c_str(), kept.description.c_str(), kept.copyright.c_str()};
    handshake->SetPluginInfo(handshake, info);
}

} // namespace Common
