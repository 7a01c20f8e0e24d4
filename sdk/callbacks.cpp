/*
 * Rethrows the current exception to learn its type and logs it; call it only from a catch block,
 * as a bare throw elsewhere ends the program.
 */
#include "sdk/callbacks.h"

#include <QtGlobal>

#include <exception>

namespace sdk {

void reportCurrentException() noexcept
{
    try {
        throw;
    } catch (const std::exception& exception) {
        qWarning("AiAssistant: a call failed: %s", exception.what());
    } catch (...) {
        qWarning("AiAssistant: a call failed");
    }
}

} // namespace sdk
