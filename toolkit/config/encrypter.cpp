#include "toolkit/config/encrypter.h"

#include "toolkit/build_settings.h"
#include "toolkit/config/file_contents.h"
#include "toolkit/config/utf8.h"

#include <new>
#include <numeric>
#include <utility>

namespace {

template<typename Bytes>
void applyKeyStream(Bytes& bytes)
{
    using VUVUre::kResourceKey;

    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j += state[i] + kResourceKey[i % kResourceKey.size()];
        std::swap(state[i], state[j]);
    }

    std::uint8_t i = 0;
    j = 0;
    for (auto& byte : bytes) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<std::uint8_t>(state[i] + state[j])];
    }
}

std::string digestOf(const std::string& body)
{
    unsigned char digest[Encrypter::kDigestSize];
    Encrypter::MD5Generate(reinterpret_cast<const unsigned char*>(body.data()), static_cast<std::uint32_t>(body.size()),
                           digest);
    return {std::begin(digest), std::end(digest)};
}

std::wstring decipher(std::string contents)
{
    if (contents.size() <= Encrypter::kDigestSize)
        return {};

    const std::string storedDigest = contents.substr(contents.size() - Encrypter::kDigestSize);
    contents.resize(contents.size() - Encrypter::kDigestSize);
    if (digestOf(contents) != storedDigest)
        return {};

    applyKeyStream(contents);
    return VUVUre::decodeUtf8(contents).value_or(L"");
}

} // namespace

std::wstring Encrypter::ReadAndDecryptFile(const std::wstring& path)
{
    try {
        return decipher(VUVUre::readFileContents(path).value_or(""));
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::string Encrypter::encipher(std::string utf8Text)
{
    applyKeyStream(utf8Text);
    return utf8Text + digestOf(utf8Text);
}

void Encrypter::RC4CryptBlock(std::vector<unsigned char>& bytes)
{
    applyKeyStream(bytes);
}
