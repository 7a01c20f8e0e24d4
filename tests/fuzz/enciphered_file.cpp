/*
 * Tests the reading of enciphered files in both directions. An input is first read as a finished
 * file, and any text it yields must encipher to the very same bytes; then it is enciphered as
 * plain text and read back.
 */
#include "tests/fuzz/targets.h"
#include "tests/support/files.h"
#include "tests/support/qt.h"
#include "toolkit/config/encrypter.h"
#include "toolkit/config/utf8.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTextCodec>

namespace fuzz {
namespace {

QByteArray encipher(const QByteArray& text)
{
    return QByteArray::fromStdString(Encrypter::encipher(text.toStdString()));
}

/// Qt's decoder is the judge of ours.
bool isUtf8(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // A sequence cut off at the end counts as remaining, not as invalid.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

class EncipheredFile : public Target
{
public:
    void run(const QByteArray& input) override
    {
        // An empty text may mean a refused file, so there is nothing to compare.
        if (const QByteArray text = textIn(input); !text.isEmpty()) {
            EXPECT_EQ(encipher(text), input) << "A damaged file was accepted";
        }

        const QByteArray file = encipher(input);
        // The MD5 of the enciphered bytes follows them at the end of the file.
        EXPECT_EQ(file.mid(input.size()), QCryptographicHash::hash(file.left(input.size()), QCryptographicHash::Md5));
        EXPECT_EQ(textIn(file), isUtf8(input) ? input : QByteArray());
    }

private:
    QByteArray textIn(const QByteArray& file) const
    {
        const QString path = m_folder.filePath(QStringLiteral("input.zq"));
        test::writeFile(path, file);
        const std::wstring text = Encrypter::ReadAndDecryptFile(path.toStdWString());
        return QByteArray::fromStdString(VUVUre::encodeUtf8(text).value());
    }

    QTemporaryDir m_folder;
};

} // namespace

std::unique_ptr<Target> encipheredFile()
{
    return std::make_unique<EncipheredFile>();
}

} // namespace fuzz
