#pragma once

class QStyle;

namespace VUVUre {

/// A new style of the kind that the application draws with, for a proxy style of a view to own. A proxy made without
/// one would sit on the desktop's style instead. Null when the application's style cannot be made again.
QStyle* newApplicationStyle();

} // namespace VUVUre
