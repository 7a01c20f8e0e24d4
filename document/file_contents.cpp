#include "common/json_param.h"
#include "document/document_file.h"
#include "document/services.h"
#include "sdk/entries/codecs.h"
#include "sdk/strings.h"

namespace {

/// Zero when it is missing. Nothing for a value that is no 32-bit count: that must not read as "the whole file".
std::optional<unsigned> byteCount(const JsonParam& param)
{
    return param.isMissing() ? 0 : param.as<unsigned>();
}

} // namespace

std::string CAiAsstUtils::GetDocumentChunkBase64(const std::string& params)
{
    const Json::Value parsed = parseJsonFromString(params);
    const JsonParam request(parsed);
    _t_ZK_Document* document = GetDocFromID(request["id"].text());
    if (!document)
        return WrapperReturnJson(Json::nullValue);

    const std::optional<unsigned> offset = byteCount(request["offset"]);
    const std::optional<unsigned> size = byteCount(request["size"]);
    return WrapperReturnJson(offset && size ? Base64Encode(GetFileBuffer(document, *offset, *size)) : std::string());
}

std::string CAiAsstUtils::GetDocumentBufferBase64(const std::string& params)
{
    const Json::Value id = parseJsonFromString(params);
    _t_ZK_Document* document = id.isArray() || id.isObject() ? nullptr : GetDocFromID(JsonParam(id).text());
    return WrapperReturnJson(document ? Base64Encode(GetFileBuffer(document, 0, 0)) : std::string());
}

std::string CAiAsstUtils::GetFileBuffer(_t_ZK_Document* document, unsigned offset, unsigned size)
{
    const DocumentFile file(document);
    if (!file.exists())
        return {};
    const quint32 fileSize = file.size();
    if (offset > fileSize || size > fileSize - offset)
        return {};

    const quint32 length = size > 0 ? size : fileSize - offset;
    std::string bytes;
    bytes.reserve(length);
    if (!file.read(offset, length, [&bytes](std::string_view block) { bytes += block; }))
        return {};
    return bytes;
}

std::string CAiAsstUtils::Base64Encode(const std::string& bytes)
{
    const sdk::ByteString input(bytes);
    const sdk::Base64Encoder encoder(HostBase64EncoderNew(sdk::kBase64Padding));
    return sdk::byteResult(HostBase64EncoderEncode, encoder, input);
}
