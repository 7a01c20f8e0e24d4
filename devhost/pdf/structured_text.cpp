#include "devhost/pdf/structured_text.h"

#include "devhost/pdf/page.h"

#include <QChar>

namespace devhost::pdf {

Ref<fz_stext_page> structuredText(const Page& page, int flags)
{
    const Engine& engine = page.engine();
    Ref<fz_stext_page> text = engine.make(fz_new_stext_page, toNative(transformed(page.box(), page.viewMatrix())));
    const fz_stext_options options{flags, 1};
    const Ref<fz_device> device = engine.make(fz_new_stext_device, text, &options);
    attempt([&] { page.runContents(device, page.viewMatrix()); });
    engine.call(fz_close_device, device);
    return text;
}

wchar_t validCharacter(int code)
{
    const bool isValid = code > 0 && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(static_cast<uint>(code));
    return static_cast<wchar_t>(isValid ? code : QChar::ReplacementCharacter);
}

} // namespace devhost::pdf
