#pragma once

/// \file
/// The light and the dark skin.

#include <QColor>
#include <QString>

#include <string_view>

namespace devhost {

/// A named colour of one skin, such as "Background"; invalid for a name that the skins lack.
QColor skinColor(std::string_view name, bool dark);

/// Gives the application the style and the palette of a skin.
void applySkin(bool dark);

/// The look of a main window. It matches the host's own widgets only, never those of the plug-in.
QString skinStyleSheet(bool dark);

} // namespace devhost
