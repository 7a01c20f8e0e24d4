#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The format in which forms and language files are shipped: UTF-8 text enciphered with RC4, followed by the MD5
/// digest of the enciphered bytes. The key is the build setting AIASSISTANT_RESOURCE_KEY.
///
/// This is obfuscation and a check for damage, not security: the key is in every copy of the library, and anyone can
/// compute the digest. Never store a secret this way. All operations may run on any thread.
class Encrypter
{
public:
    /// What the name of an enciphered file ends in.
    static constexpr std::wstring_view kExtension = L".zq";
    static constexpr std::size_t kDigestSize = 16;
    static constexpr std::size_t kBlockSize = 64;

    /// The text of the file. Empty when it is missing, damaged or not UTF-8; never throws.
    static std::wstring ReadAndDecryptFile(const std::wstring& path);

    /// The contents of the file from which ReadAndDecryptFile reads that text.
    static std::string encipher(std::string utf8Text);

    /// Enciphers or deciphers the bytes in place, from the start of the key stream.
    static void RC4CryptBlock(std::vector<unsigned char>& bytes);

    /// A digest in the making.
    struct MD5Context {
        std::array<std::uint32_t, 2> bitCount; ///< Low word first.
        std::array<std::uint32_t, 4> state;
        std::array<unsigned char, kBlockSize> buffer;
    };

    static void MD5Generate(const unsigned char* data, std::uint32_t length, unsigned char digest[kDigestSize]);

    /// MD5Generate in steps: start, update any number of times, finish.
    static void MD5Start(MD5Context* context);
    static void MD5Update(MD5Context* context, const unsigned char* data, std::uint32_t length);
    static void MD5Finish(MD5Context* context, unsigned char digest[kDigestSize]);
    /// Mixes one block into the state, without counting or buffering it.
    static void MD5Process(MD5Context* context, const unsigned char block[kBlockSize]);
};
