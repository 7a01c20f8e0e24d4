#pragma once

#include <QtGlobal>

#include <exception>

namespace VUVUre {

/// Runs the application's code on behalf of Qt's event loop, which no exception may cross: one is logged instead.
template<typename Handler>
void runHandler(const Handler& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& failure) {
        qWarning("An event handler failed: %s", failure.what());
    } catch (...) {
        qWarning("An event handler failed.");
    }
}

} // namespace VUVUre
