#include "devhost/pdf/engine.h"

namespace devhost::pdf {
namespace {

constexpr std::size_t kCacheBytes = 64 << 20;

} // namespace

Engine::Engine()
    : m_context(fz_new_context(nullptr, nullptr, kCacheBytes))
{
    if (!m_context)
        throw Error("The PDF engine cannot start");
    fz_set_error_callback(m_context, nullptr, nullptr);
    fz_set_warning_callback(m_context, nullptr, nullptr);
}

Engine::~Engine()
{
    fz_drop_context(m_context);
}

void Engine::guard(void (*run)(const void*), const void* step) const
{
    // clang-format off
    fz_try(m_context)
        run(step);
    fz_catch(m_context)
        throw Error(fz_caught_message(m_context));
    // clang-format on
}

} // namespace devhost::pdf
