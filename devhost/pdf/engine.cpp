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

Ref<pdf_obj> referenceTo(const Engine& engine, pdf_document* document, int number)
{
    if (number <= 0 || number >= engine.call(pdf_xref_len, document))
        throw Error("No such object");
    // Only an object that is stored on its own has a generation; for the others the field means something else.
    const pdf_xref_entry* entry = engine.call(pdf_get_xref_entry, document, number);
    return engine.make(pdf_new_indirect, document, number, entry && entry->type == 'n' ? entry->gen : 0);
}

} // namespace devhost::pdf
