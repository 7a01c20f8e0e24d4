/*
 * Enciphers the text in memory and leaves the folder, the writing and the failure reports to
 * writeFile().
 */
#include "tests/support/enciphered_files.h"

#include "tests/support/files.h"
#include "toolkit/config/encrypter.h"

namespace test {

void writeEncipheredFile(const QString& path, const QByteArray& utf8Text)
{
    writeFile(path, QByteArray::fromStdString(Encrypter::encipher(utf8Text.toStdString())));
}

} // namespace test
