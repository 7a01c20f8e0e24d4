#include "devhost/pdf/content/objects.h"

#include "devhost/core/bitmaps.h"
#include "devhost/core/entry_table.h"
#include "devhost/core/strings.h"

#include <utility>

namespace devhost::pdf {
namespace {

using PageObject = _t_ZPD_PageObject;
using Font = _t_ZPD_Font;
using Image = _t_ZPD_Image;

template<typename T>
T elementOrDefault(const std::vector<T>& elements, int index)
{
    const auto at = static_cast<std::size_t>(index);
    return at < elements.size() ? elements[at] : T();
}

int indexInForm(_t_ZPD_Form* form, PageObject* object)
{
    const PageObject* first = form->objects.data();
    const std::less<const PageObject*> isBefore;
    const bool inside = !isBefore(object, first) && isBefore(object, first + form->objects.size());
    return inside ? static_cast<int>(object - first) : -1;
}

void bindText(EntryTable& table)
{
    table.bind<HostPdfTextObjectGetFont>([](PageObject* object) { return object->text.font; });
    table.answer<HostPdfTextObjectGetMatrix>(Matrix());
    table.bind<HostPdfTextObjectGetItem>([](PageObject* object, int index, quint32* code, float* kerning) {
        const TextItem item = elementOrDefault(object->text.items, index);
        *code = item.code;
        *kerning = item.kerning;
    });
    table.bind<HostPdfTextObjectGetCharBox>(
        [](PageObject* object, int index, Rect* out) { *out = elementOrDefault(object->text.characterBoxes, index); });
}

void bindFonts(EntryTable& table)
{
    table.answer<HostPdfFontEntry12>(true);
    table.answer<HostPdfFontEntry13>(true);
    table.bind<HostPdfFontGetCharCode>([](Font*, wchar_t character) { return static_cast<quint32>(character); });
    table.bind<HostPdfFontGetUnicode>(
        [](Font*, quint32 code, _t_ZT_WideString** out) { (*out)->text.assign(1, static_cast<wchar_t>(code)); });

    // The space is the only character whose width is asked for, and one way to learn it is enough.
    table.bind<HostPdfFontGetCharWidth>([](Font* font, quint32 code) { return code == ' ' ? font->spaceWidth : 0; });
    table.ignore<HostPdfFontAppendChar, HostPdfFontGetStringWidth, HostPdfFontGetCharBBox>();
}

void bindImages(EntryTable& table)
{
    table.bind<HostPdfImageObjectGetImage>([](PageObject* object) { return object->image.get(); });
    table.bind<HostPdfImageGetStream>([](Image* image) { return image->stream; });
    table.bind<HostPdfImageEntry26>([](Image* image) { return !image->stream; });

    // The plug-in has no use for masks, so none is decoded.
    table.bind<HostPdfImageLoadBitmap>([](Image* image, _t_ZT_DIBSource** mask, int*, int, int, int) {
        *mask = nullptr;
        return newDibSource(image->decode());
    });
    table.bind<HostPdfImageStartLoadBitmap>([](Image* image, _t_ZPD_Object*, _t_ZPD_Object*, int, int, int) {
        image->loaded = image->decode();
        return !image->loaded.isNull();
    });
    table.bind<HostPdfImageDetachBitmap>([](Image* image) { return newDibSource(std::exchange(image->loaded, {})); });
    table.ignore<HostPdfImageDetachMask>();
}

} // namespace

void bindPageObjects(EntryTable& table)
{
    table.bind<HostPdfPageObjectGetType>([](PageObject* object) { return object->type; });
    table.bind<HostPdfPageObjectGetBBox>([](PageObject* object) { return object->box; });

    table.bind<HostPdfFormObjectGetForm>([](PageObject* object) { return &object->form; });
    table.answer<HostPdfFormObjectGetMatrix>(Matrix());
    table.bind<HostPdfFormFindObject>(indexInForm);

    bindText(table);
    bindFonts(table);
    bindImages(table);
}

} // namespace devhost::pdf
