// MD5 as RFC 1321 defines it. QCryptographicHash shows neither its running state nor the step over a single block.

#include "toolkit/config/encrypter.h"

namespace {

constexpr int kByteBits = 8;
constexpr int kWordBits = 32;
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kWordsInBlock = Encrypter::kBlockSize / kWordSize;

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::uint32_t kSines[] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

struct Round {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::size_t firstWord;
    std::size_t wordStride;
    std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

std::uint32_t rotateLeft(std::uint32_t word, int bits)
{
    return word << bits | word >> (kWordBits - bits);
}

std::uint32_t loadLittleEndian(const unsigned char* bytes)
{
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kWordSize; ++i)
        word |= std::uint32_t{bytes[i]} << (i * kByteBits);
    return word;
}

template<std::size_t Count>
void storeLittleEndian(const std::array<std::uint32_t, Count>& words, unsigned char* bytes)
{
    for (std::size_t i = 0; i < Count * kWordSize; ++i)
        bytes[i] = static_cast<unsigned char>(words[i / kWordSize] >> (i % kWordSize * kByteBits));
}

std::size_t bufferedBytes(const Encrypter::MD5Context& context)
{
    return context.bitCount[0] / kByteBits % Encrypter::kBlockSize;
}

void addByte(Encrypter::MD5Context& context, unsigned char byte)
{
    context.buffer[bufferedBytes(context)] = byte;
    context.bitCount[0] += kByteBits;
    if (context.bitCount[0] == 0)
        ++context.bitCount[1];
    if (bufferedBytes(context) == 0)
        Encrypter::MD5Process(&context, context.buffer.data());
}

} // namespace

void Encrypter::MD5Generate(const unsigned char* data, std::uint32_t length, unsigned char digest[kDigestSize])
{
    MD5Context context;
    MD5Start(&context);
    MD5Update(&context, data, length);
    MD5Finish(&context, digest);
}

void Encrypter::MD5Start(MD5Context* context)
{
    *context = {{}, {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, {}};
}

void Encrypter::MD5Update(MD5Context* context, const unsigned char* data, std::uint32_t length)
{
    for (std::uint32_t i = 0; i < length; ++i)
        addByte(*context, data[i]);
}

void Encrypter::MD5Finish(MD5Context* context, unsigned char digest[kDigestSize])
{
    constexpr unsigned char kEndMark = 0x80;
    unsigned char messageLength[sizeof context->bitCount];
    storeLittleEndian(context->bitCount, messageLength);

    addByte(*context, kEndMark);
    while (bufferedBytes(*context) != kBlockSize - sizeof messageLength)
        addByte(*context, 0);
    MD5Update(context, messageLength, sizeof messageLength);
    storeLittleEndian(context->state, digest);
}

void Encrypter::MD5Process(MD5Context* context, const unsigned char block[kBlockSize])
{
    auto [a, b, c, d] = context->state;
    const std::uint32_t* sine = kSines;
    for (const Round& round : kRounds) {
        for (std::size_t step = 0; step < kWordsInBlock; ++step) {
            const std::size_t word = (round.firstWord + step * round.wordStride) % kWordsInBlock;
            const std::uint32_t sum = a + round.mix(b, c, d) + *sine++ + loadLittleEndian(block + word * kWordSize);
            a = d;
            d = c;
            c = b;
            b += rotateLeft(sum, round.rotations[step % round.rotations.size()]);
        }
    }
    context->state[0] += a;
    context->state[1] += b;
    context->state[2] += c;
    context->state[3] += d;
}
