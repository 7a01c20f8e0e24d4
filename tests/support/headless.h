#pragma once

namespace test {

/// Lets Qt and its web engine run without a display. Call it before the application object is made.
/// Set QT_QPA_PLATFORM=xcb to watch a test in real windows instead. Drops the platform's notice that it cannot pass
/// size hints on, which comes each time a window is shown.
void prepareHeadlessQt();

} // namespace test
