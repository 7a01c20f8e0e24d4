#include "tests/support/files.h"
#include "tests/support/qt.h"
#include "toolkit/build_settings.h"
#include "toolkit/config/encrypter.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

QByteArray md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QByteArray enciphered(const std::string& text)
{
    return QByteArray::fromStdString(Encrypter::encipher(text));
}

class EncipheredFile : public testing::Test
{
protected:
    std::wstring read(const QByteArray& contents)
    {
        test::writeFile(m_dir.filePath("file.zq"), contents);
        return Encrypter::ReadAndDecryptFile(m_dir.filePath("file.zq").toStdWString());
    }

    QTemporaryDir m_dir;
};

TEST_F(EncipheredFile, FormatMatchesFilesThatWereShipped)
{
    const QByteArray key(VUVUre::kResourceKey.data(), VUVUre::kResourceKey.size());
    if (md5(key).toHex() != "f0d6f4ec5f4f8fb667a13ac685f13e5a")
        GTEST_SKIP() << "The sample was made with the default key.";

    const QByteArray sample = QByteArray::fromHex("822cc8e7749b25ca42b67e74ccce6d0a0096fa48e6b77b447af208f8720e32");
    EXPECT_EQ(read(sample), L"Seite é中😀");

    std::vector<unsigned char> body(sample.begin(), sample.end() - Encrypter::kDigestSize);
    Encrypter::RC4CryptBlock(body);
    EXPECT_EQ(std::string(body.begin(), body.end()), "Seite é中😀");
}

TEST_F(EncipheredFile, TextComesBackUnchanged)
{
    EXPECT_EQ(read(enciphered("a")), L"a");
    EXPECT_EQ(read(enciphered("\uFEFFa\r\n\U0010FFFF")), L"\uFEFFa\r\n\U0010FFFF");
    EXPECT_EQ(read(enciphered(std::string(70'000, 'x'))), std::wstring(70'000, L'x'));
}

TEST_F(EncipheredFile, AnyDamageGivesNoText)
{
    const QByteArray intact = enciphered("<ui/>");
    for (int i = 0; i < intact.size(); ++i) {
        QByteArray altered = intact;
        altered[i] = static_cast<char>(intact[i] ^ 1);
        EXPECT_EQ(read(altered), L"") << "altered at " << i;
        EXPECT_EQ(read(intact.left(i)), L"") << "cut off at " << i;
    }
    EXPECT_EQ(read(md5("")), L"");
    EXPECT_EQ(read("<ui>This form was never enciphered.</ui>"), L"");
}

TEST_F(EncipheredFile, BadUtf8IsNotRepaired)
{
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xF8\x88\x80\x80\x80", "\xE4\xB8", "\xC3("})
        EXPECT_EQ(read(enciphered(std::string("text") + bad)), L"") << testing::PrintToString(bad);
}

TEST_F(EncipheredFile, PathThatNamesNoFileGivesNoText)
{
    const std::wstring folder = m_dir.path().toStdWString();
    for (const std::wstring& path : {folder, folder + L"/missing.zq", folder + L'/' + wchar_t{0xD800}, std::wstring()})
        EXPECT_EQ(Encrypter::ReadAndDecryptFile(path), L"");
}

TEST(Md5, StepsAgreeWithQtAtEveryLengthAroundTheBlockSize)
{
    unsigned char data[3 * Encrypter::kBlockSize];
    std::iota(std::begin(data), std::end(data), 100);

    for (std::uint32_t length = 0; length <= sizeof data; ++length) {
        Encrypter::MD5Context context;
        unsigned char digest[Encrypter::kDigestSize];
        Encrypter::MD5Start(&context);
        Encrypter::MD5Update(&context, data, length / 3);
        Encrypter::MD5Update(&context, data + length / 3, length - length / 3);
        Encrypter::MD5Finish(&context, digest);

        EXPECT_EQ(QByteArray(reinterpret_cast<char*>(digest), sizeof digest),
                  md5(QByteArray(reinterpret_cast<char*>(data), static_cast<int>(length))))
            << length;
    }
}

} // namespace
