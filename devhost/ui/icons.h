#pragma once

#include <QIcon>
#include <QString>

namespace devhost {

/// A line drawing that is sharp at any size and follows the skin. Null for a name without a drawing.
QIcon icon(const QString& name);

} // namespace devhost
