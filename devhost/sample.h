#pragma once

#include <QString>

namespace devhost {

/// Writes the short illustrated PDF that the host opens when it is given no file.
/// Throws std::runtime_error when it cannot.
void writeSample(const QString& path);

} // namespace devhost
