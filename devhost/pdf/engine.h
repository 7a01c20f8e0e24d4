#pragma once

/// \file
/// The one way into MuPDF. Only files under devhost/pdf/ include this, and no header that is used outside it.
///
/// MuPDF reports errors with longjmp, which would skip destructors. So each of its functions is called through
/// Engine::call(), where the jump ends and goes on as an exception, and attempt() turns that into a result before it
/// leaves this folder:
/// \code
/// return attempt([&] {
///     const Ref<fz_buffer> bytes = engine.make(pdf_load_stream, stream);
///     return engine.call(fz_buffer_storage, bytes, nullptr); // Zero when either call fails.
/// });
/// \endcode
/// Functions without a context argument cannot fail and are called as they are. A callback that MuPDF calls must let
/// no exception out: wrap its body in attempt().

#include "devhost/core/geometry.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace devhost::pdf {

class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// What \p work answers, or zero, null or empty when it fails. For work without an answer, whether it succeeded.
template<typename Work>
auto attempt(Work&& work) noexcept
{
    using Result = decltype(work());
    if constexpr (std::is_void_v<Result>) {
        return attempt([&work] {
            work();
            return true;
        });
    } else {
        try {
            return work();
        } catch (const std::exception&) {
            return Result();
        }
    }
}

/// How each kind of object is given back. None of these can fail.
template<typename T>
inline constexpr std::nullptr_t kDrop = nullptr;
// clang-format off
template<> inline constexpr auto kDrop<fz_buffer> = fz_drop_buffer;
template<> inline constexpr auto kDrop<fz_default_colorspaces> = fz_drop_default_colorspaces;
template<> inline constexpr auto kDrop<fz_device> = fz_drop_device;
template<> inline constexpr auto kDrop<fz_font> = fz_drop_font;
template<> inline constexpr auto kDrop<fz_image> = fz_drop_image;
template<> inline constexpr auto kDrop<fz_output> = fz_drop_output;
template<> inline constexpr auto kDrop<fz_page> = fz_drop_page;
template<> inline constexpr auto kDrop<fz_path> = fz_drop_path;
template<> inline constexpr auto kDrop<fz_pixmap> = fz_drop_pixmap;
template<> inline constexpr auto kDrop<fz_stext_page> = fz_drop_stext_page;
template<> inline constexpr auto kDrop<fz_stream> = fz_drop_stream;
template<> inline constexpr auto kDrop<pdf_document> = pdf_drop_document;
template<> inline constexpr auto kDrop<pdf_graft_map> = pdf_drop_graft_map;
template<> inline constexpr auto kDrop<pdf_obj> = pdf_drop_obj;
template<> inline constexpr auto kDrop<pdf_processor> = pdf_drop_processor;
// clang-format on
inline void dropPage(fz_context* context, pdf_page* page)
{
    fz_drop_page(context, &page->super);
}
template<>
inline constexpr auto kDrop<pdf_page> = dropPage;

template<typename T>
struct Dropper {
    fz_context* context = nullptr;
    void operator()(T* object) const { kDrop<T>(context, object); }
};

/// Owns one reference to a MuPDF object, and converts to its pointer. It must not outlive its engine.
template<typename T>
class Ref : public std::unique_ptr<T, Dropper<T>>
{
public:
    using std::unique_ptr<T, Dropper<T>>::unique_ptr;
    operator T*() const { return this->get(); }
};

/// A silent MuPDF context. Each document has its own and they share nothing, so threads need no locks as long as
/// each keeps to its own documents.
class Engine
{
public:
    Engine();
    ~Engine();
    Q_DISABLE_COPY_MOVE(Engine)

    /// Calls a MuPDF function with the context and the arguments. Throws Error when it fails.
    template<typename Result, typename... Parameters>
    Result call(Result (*function)(fz_context*, Parameters...), std::common_type_t<Parameters>... arguments) const
    {
        if constexpr (std::is_void_v<Result>) {
            guard([&] { function(m_context, arguments...); });
        } else {
            Result result{};
            guard([&] { result = function(m_context, arguments...); });
            return result;
        }
    }

    /// The same for a function that answers a new reference: those named new, load, open, add, copy or keep.
    template<typename T, typename... Parameters>
    Ref<T> make(T* (*function)(fz_context*, Parameters...), std::common_type_t<Parameters>... arguments) const
    {
        return Ref<T>(call(function, arguments...), Dropper<T>{m_context});
    }

private:
    template<typename Step>
    void guard(const Step& step) const
    {
        guard([](const void* erased) { (*static_cast<const Step*>(erased))(); }, &step);
    }
    void guard(void (*run)(const void*), const void* step) const;

    fz_context* m_context;
};

/// A reference to the object with that number, in its present generation. Throws Error when there can be none.
Ref<pdf_obj> referenceTo(const Engine& engine, pdf_document* document, int number);

inline Rect toRect(fz_rect rect)
{
    return {rect.x0, rect.y0, rect.x1, rect.y1};
}

inline fz_rect toNative(Rect rect)
{
    return {rect.left, rect.bottom, rect.right, rect.top};
}

inline Matrix toMatrix(fz_matrix m)
{
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}

inline fz_matrix toNative(Matrix m)
{
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}

} // namespace devhost::pdf
