/*
 * Declares the host functions for a block cipher, digests, Base64 and PDF text strings, with
 * owning wrappers for the Base64 objects. A running digest needs one Md5Context through Start, any
 * number of Updates, then Finish; HostCryptoDigest takes all its bytes at once. A Base64 object
 * gets its padding character when it is made.
 */
#pragma once

/// \file
/// Ciphers, digests and text encodings. Workers call these too.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"

#include <array>

struct _t_ZT_Base64Decoder;

namespace sdk {

/// Room for the host's state of a running digest.
struct Md5Context {
    // The host keeps its own state in these bytes, so neither the size nor the alignment may drop
    // below what it needs.
    alignas(8) unsigned char state[512] = {};
};

using Digest = std::array<unsigned char, 16>;

// Base64 text comes in groups of four characters: a single byte gives two characters and two of
// these.
inline constexpr wchar_t kBase64Padding = L'=';

} // namespace sdk

/// Transforms the buffer in place.
inline constexpr Entry<Category::Crypto, 0, int(void* buffer, int length, const char* key, int keyLength)>
    HostCryptoCryptBlock;
inline constexpr Entry<Category::Crypto, 1, void(sdk::Md5Context*)> HostCryptoMd5Start;
// The bytes may come in pieces: "ab" and then "c" give the same digest as "abc".
inline constexpr Entry<Category::Crypto, 2, void(sdk::Md5Context*, const void* bytes, quint32 length)>
    HostCryptoMd5Update;
inline constexpr Entry<Category::Crypto, 3, void(sdk::Md5Context*, sdk::Digest* out)> HostCryptoMd5Finish;
inline constexpr Entry<Category::Crypto, 4, void(const void* bytes, quint32 length, sdk::Digest* out)> HostCryptoDigest;

inline constexpr Entry<Category::Base64Encoder, 0, _t_ZT_Base64Encoder*(wchar_t padding)> HostBase64EncoderNew;
inline constexpr Entry<Category::Base64Encoder, 1, void(_t_ZT_Base64Encoder*)> HostBase64EncoderDestroy;
inline constexpr Entry<Category::Base64Encoder, 2,
                       void(_t_ZT_Base64Encoder*, _t_ZT_ByteString* bytes, _t_ZT_ByteString** out)>
    HostBase64EncoderEncode;
// Gives wide text, whereas the decoder takes only a byte string, so wide Base64 text has to be
// narrowed before decoding.
inline constexpr Entry<Category::Base64Encoder, 3,
                       void(_t_ZT_Base64Encoder*, _t_ZT_ByteString* bytes, _t_ZT_WideString** out)>
    HostBase64EncoderEncodeToWide;

inline constexpr Entry<Category::Base64Decoder, 0, _t_ZT_Base64Decoder*(wchar_t padding)> HostBase64DecoderNew;
inline constexpr Entry<Category::Base64Decoder, 1, void(_t_ZT_Base64Decoder*)> HostBase64DecoderDestroy;
inline constexpr Entry<Category::Base64Decoder, 2,
                       void(_t_ZT_Base64Decoder*, _t_ZT_ByteString* text, _t_ZT_ByteString** out)>
    HostBase64DecoderDecode;

/// The bytes of a PDF text string.
inline constexpr Entry<Category::Codec, 0, void(const wchar_t* text, int length, void* charMap, _t_ZT_ByteString** out)>
    HostCodecEncodeTextString;

namespace sdk {

using Base64Decoder = Owned<_t_ZT_Base64Decoder, HostBase64DecoderDestroy>;
using Base64Encoder = Owned<_t_ZT_Base64Encoder, HostBase64EncoderDestroy>;

} // namespace sdk
