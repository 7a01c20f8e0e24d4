#include "devhost/core/codecs.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/strings.h"
#include "sdk/entries/codecs.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstring>
#include <memory>

struct _t_ZT_Base64Encoder : devhost::Counted<_t_ZT_Base64Encoder> {
    char padding = '=';

    QByteArray encode(const std::string& bytes) const
    {
        return QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size())).toBase64().replace('=', padding);
    }
};

struct _t_ZT_Base64Decoder : devhost::Counted<_t_ZT_Base64Decoder> {
};

namespace devhost {
namespace {

/// Lives from HostCryptoMd5Start to HostCryptoMd5Finish; the caller's context holds its address.
struct RunningDigest : Counted<RunningDigest> {
    QCryptographicHash hash{QCryptographicHash::Md5};
};

RunningDigest* digestIn(const sdk::Md5Context* context)
{
    void* digest = nullptr;
    std::memcpy(&digest, context->state, sizeof digest);
    return static_cast<RunningDigest*>(digest);
}

void startDigest(sdk::Md5Context* context)
{
    const void* digest = create<RunningDigest>();
    std::memcpy(context->state, &digest, sizeof digest);
}

void updateDigest(sdk::Md5Context* context, const void* bytes, quint32 length)
{
    digestIn(context)->hash.addData(static_cast<const char*>(bytes), static_cast<int>(length));
}

void finishDigest(sdk::Md5Context* context, sdk::Digest* out)
{
    const std::unique_ptr<RunningDigest> digest(digestIn(context));
    const QByteArray result = digest->hash.result();
    std::copy(result.begin(), result.end(), out->begin());
}

/// UTF-16, high byte first, behind a byte-order mark.
void encodeTextString(const wchar_t* text, int length, void* /*charMap*/, _t_ZT_ByteString** out)
{
    std::string bytes = "\xFE\xFF";
    for (const QChar unit : QString::fromWCharArray(text, length))
        bytes += {static_cast<char>(unit.row()), static_cast<char>(unit.cell())};
    assign(out, std::move(bytes));
}

} // namespace

int cryptBlock(void* buffer, int length, const char* key, int keyLength)
{
    auto* bytes = static_cast<char*>(buffer);
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % keyLength]);
    return 1;
}

void bindCodecs(EntryTable& table)
{
    table.bind<HostCryptoCryptBlock>(cryptBlock);
    table.bind<HostCryptoMd5Start>(startDigest);
    table.bind<HostCryptoMd5Update>(updateDigest);
    table.bind<HostCryptoMd5Finish>(finishDigest);
    table.bind<HostCryptoDigest>([](const void* bytes, quint32 length, sdk::Digest* out) {
        sdk::Md5Context context;
        startDigest(&context);
        updateDigest(&context, bytes, length);
        finishDigest(&context, out);
    });

    using Encoder = _t_ZT_Base64Encoder;
    table.bind<HostBase64EncoderNew>([](wchar_t padding) {
        auto* encoder = create<Encoder>();
        encoder->padding = static_cast<char>(padding);
        return encoder;
    });
    table.bind<HostBase64EncoderDestroy>(destroy<Encoder>);
    table.bind<HostBase64EncoderEncode>([](Encoder* encoder, _t_ZT_ByteString* bytes, _t_ZT_ByteString** out) {
        assign(out, encoder->encode(bytes->text).toStdString());
    });
    table.bind<HostBase64EncoderEncodeToWide>([](Encoder* encoder, _t_ZT_ByteString* bytes, _t_ZT_WideString** out) {
        assign(out, QString::fromLatin1(encoder->encode(bytes->text)));
    });

    // Qt passes over all that is no Base64 digit, and so over any padding.
    using Decoder = _t_ZT_Base64Decoder;
    table.bind<HostBase64DecoderNew>([](wchar_t) { return create<Decoder>(); });
    table.bind<HostBase64DecoderDestroy>(destroy<Decoder>);
    table.bind<HostBase64DecoderDecode>([](Decoder*, _t_ZT_ByteString* text, _t_ZT_ByteString** out) {
        assign(out, QByteArray::fromBase64(QByteArray::fromStdString(text->text)).toStdString());
    });

    table.bind<HostCodecEncodeTextString>(encodeTextString);
}

} // namespace devhost
