#include "common/files.h"
#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/json_text.h"
#include "common/text.h"
#include "document/document_file.h"
#include "document/messages.h"
#include "document/open_documents.h"
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/codecs.h"
#include "sdk/entries/document.h"

#include <QByteArray>

namespace {

constexpr quint32 kEditingPermissions = sdk::kPermissionPrint | sdk::kPermissionModify | sdk::kPermissionCopy
                                        | sdk::kPermissionAnnotate | sdk::kPermissionFillForms
                                        | sdk::kPermissionAccessibility | sdk::kPermissionAssemble;

std::string titleOf(_t_ZK_Document* document)
{
    return Common::ToString(sdk::wideResult(HostDocumentGetTitle, document));
}

} // namespace

std::string CAiAsstUtils::GetFileMD5(_t_ZK_Document* document, unsigned long& fileSize)
{
    const DocumentFile file(document);
    if (!file.exists())
        return {};

    sdk::Md5Context context;
    HostCryptoMd5Start(&context);
    const quint32 size = file.size();
    const bool isComplete = file.read(0, size, [&context](std::string_view block) {
        HostCryptoMd5Update(&context, block.data(), static_cast<quint32>(block.size()));
    });
    sdk::Digest digest{};
    HostCryptoMd5Finish(&context, &digest);
    if (!isComplete)
        return {};

    fileSize = size;
    return QByteArray(reinterpret_cast<const char*>(digest.data()), digest.size()).toHex().toStdString();
}

CAiAsstUtils::DocInfo CAiAsstUtils::getFileDocInfo()
{
    DocInfo info = getFileDocInfoWithoutHash();
    unsigned long fileSize = 0;
    info.hash = GetFileMD5(HostAppGetActiveDocument(), fileSize);
    info.fileSize = fileSize;
    return info;
}

CAiAsstUtils::DocInfo CAiAsstUtils::getFileDocInfoWithoutHash()
{
    DocInfo info;
    _t_ZK_Document* document = HostAppGetActiveDocument();
    if (!document)
        return info;

    info.fileName = titleOf(document);
    info.id = GetDocID(document);
    info.protect = HostDocumentIsProtected(document);
    info.pageCount = pageCountOf(document);
    info.permissionStatus = HostDocumentGetPermissions(document);
    const bool isRestricted = HostDocumentEntry46(document) == sdk::kDocumentRestricted;
    info.modify = !isRestricted && HostDocumentQueryPermission(document, sdk::kPermissionAnnotate);
    info.copy = !isRestricted && (info.permissionStatus & sdk::kPermissionCopy) != 0;
    return info;
}

std::string CAiAsstUtils::getDocInfo(const std::string& params, unsigned& textLimit)
{
    if (const std::optional<Json::Value> request = parseJson(params)) {
        // A negative limit wraps around, and so lifts the limit.
        if (const std::optional<int> limit = JsonParam(*request)["textLimit"].as<int>())
            textLimit = static_cast<unsigned>(*limit);
    }

    const DocInfo info = getFileDocInfo();
    if (info.fileName.empty())
        return GetReturnJson(false);

    Json::Value data = describeDocument(info);
    data["fileSize"] = Json::UInt64(info.fileSize);
    data["hash"] = info.hash;
    data["protect"] = info.protect;
    return WrapperReturnJson(data);
}

std::string CAiAsstUtils::getMetaData(const std::string& /*params*/)
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    if (!document)
        return {};
    return WrapperReturnJson(jsonObject({{"fileName", titleOf(document)}, {"pageCount", pageCountOf(document)}}));
}

bool CAiAsstUtils::IsCurrentDocHasExecCmdPermissons()
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    return document && (HostDocumentGetPermissions(document) & kEditingPermissions) == kEditingPermissions;
}

std::string CAiAsstUtils::GetFileName(const std::wstring& path)
{
    return Common::ToString(Common::fileNameOf(path));
}

bool hasExtension(const std::wstring& path, const std::wstring& extension)
{
    return Common::WStrendsWith(path, extension);
}
