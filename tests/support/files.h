#pragma once

#include <QByteArray>
#include <QString>

namespace test {

/// The path of a file kept with the tests, given relative to the tests folder.
QString fixturePath(const QString& relativePath);

/// The whole file. Fails the test when it cannot be read.
QByteArray readFile(const QString& path);

/// Writes the file, making its folder first. Fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& contents);

} // namespace test
