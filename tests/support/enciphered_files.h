#pragma once

#include <QByteArray>
#include <QString>

namespace test {

/// Writes a form or a language file the way the packer does, making its folder first. The path ends in ".zq".
void writeEncipheredFile(const QString& path, const QByteArray& utf8Text);

} // namespace test
