#include "common/json_param.h"
#include "document/document_file.h"
#include "document/services.h"
#include "sdk/entries/codecs.h"
#include "sdk/strings.h"

std::string CAiAsstUtils::GetDocumentChunkBase64(const std::string& params)
{
    const Json::Value parsed = parseJsonFromString(params);
    const JsonParam request(parsed);
    _t_ZK_Document* document = GetDocFromID(request["id"].text());
    if (!document)
        return WrapperReturnJson(Json::nullValue);

    // Like any member that fails its conversion, an offset or size that is no 32-bit count reads as 0. So a size of
    // -1 asks for the rest of the file.
    const unsigned offset = request["offset"].as<unsigned>().value_or(0);
    const unsigned size = request["size"].as<unsigned>().value_or(0);
    return WrapperReturnJson(Base64Encode(GetFileBuffer(document, offset, size)));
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
