#include "devhost/pdf/annotation.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page.h"

using namespace devhost;
using namespace devhost::pdf;

namespace {

constexpr float kPopupWidth = 180;
constexpr float kPopupHeight = 120;

/// Filled with the current colour, and then outlined and ruled in dark grey.
constexpr fz_rect kBubbleBox{0, 0, 20, 20};
constexpr char kBubble[] = "0.25 G 0.8 w 1 j 1 J 1 19 m 19 19 l 19 6 l 9 6 l 4 1 l 4 6 l 1 6 l b "
                           "5 14.5 m 15 14.5 l 5 10.5 m 12 10.5 l S";

const Engine& engineOf(const Object* object)
{
    return object->table->engine();
}

pdf_obj* entry(const Object* dictionary, const char* key)
{
    return engineOf(dictionary).call(pdf_dict_gets, dictionary->value, key);
}

QByteArray subtypeOf(const Object* dictionary)
{
    return attempt([&] { return QByteArray(engineOf(dictionary).call(pdf_to_name, entry(dictionary, "Subtype"))); });
}

/// The operator that fills with the annotation's colour; with white unless that is given as red, green and blue.
QByteArray fillColorOf(const Object* dictionary)
{
    const Engine& engine = engineOf(dictionary);
    pdf_obj* color = entry(dictionary, "C");
    if (engine.call(pdf_array_len, color) != 3)
        return "1 g ";
    QByteArray operands;
    for (int i = 0; i < 3; ++i)
        operands += QByteArray::number(engine.call(pdf_array_get_real, color, i), 'f', 3) + ' ';
    return operands + "rg ";
}

} // namespace

bool Annotation::isComment() const
{
    const QByteArray subtype = subtypeOf(dictionary);
    return subtype != "Link" && subtype != "Popup" && subtype != "Widget";
}

Rect Annotation::rect() const
{
    return attempt([this] { return toRect(engineOf(dictionary).call(pdf_to_rect, entry(dictionary, "Rect"))); });
}

QString Annotation::text(const char* key) const
{
    return attempt(
        [&] { return QString::fromUtf8(engineOf(dictionary).call(pdf_to_text_string, entry(dictionary, key))); });
}

void Annotation::setText(const char* key, const QString& text)
{
    const Engine& engine = engineOf(dictionary);
    attempt([&] {
        engine.call(pdf_dict_puts, dictionary->value, key, engine.make(pdf_new_text_string, qUtf8Printable(text)));
    });
}

void Annotation::setFlags(quint32 flags)
{
    attempt([&] { engineOf(dictionary).call(pdf_dict_put_int, dictionary->value, PDF_NAME(F), flags); });
}

Object* Annotation::popup() const
{
    return attempt([this] { return dictionary->table->resolved(entry(dictionary, "Popup")); });
}

void Annotation::createPopup(Page& page)
{
    const Rect icon = rect();
    const Object* created =
        createAnnotation(page, "Popup", {icon.right, icon.top - kPopupHeight, icon.right + kPopupWidth, icon.top});
    if (!created)
        return;
    attempt([&] {
        page.engine().call(pdf_dict_put, created->value, PDF_NAME(Parent), dictionary->value);
        page.engine().call(pdf_dict_put, dictionary->value, PDF_NAME(Popup), created->value);
    });
}

void Annotation::updateAppearance()
{
    if (subtypeOf(dictionary) != "Text")
        return;
    const Engine& engine = engineOf(dictionary);
    attempt([&] {
        pdf_document* document = engine.call(pdf_get_bound_document, dictionary->value);
        const Ref<pdf_obj> resources = engine.make(pdf_new_dict, document, 1);
        QByteArray operators = fillColorOf(dictionary) + kBubble;
        if (pdf_obj* opacity = entry(dictionary, "CA")) {
            engine.call(pdf_dict_putp, resources, "ExtGState/Opacity/CA", opacity);
            engine.call(pdf_dict_putp, resources, "ExtGState/Opacity/ca", opacity);
            operators.prepend("/Opacity gs ");
        }
        const Ref<fz_buffer> contents =
            engine.make(fz_new_buffer_from_copied_data, reinterpret_cast<const uchar*>(operators.constData()),
                        static_cast<size_t>(operators.size()));
        engine.call(pdf_dict_putp, dictionary->value, "AP/N",
                    engine.make(pdf_new_xobject, document, kBubbleBox, fz_identity, resources, contents));
    });
}

namespace devhost::pdf {

Object* createAnnotation(Page& page, const char* subtype, Rect rect)
{
    return attempt([&] {
        const Engine& engine = page.engine();
        const Ref<pdf_obj> created = engine.make(pdf_add_new_dict, page.document()->native(), 4);
        engine.call(pdf_dict_put, created, PDF_NAME(Type), PDF_NAME(Annot));
        engine.call(pdf_dict_put_name, created, PDF_NAME(Subtype), subtype);
        engine.call(pdf_dict_put_rect, created, PDF_NAME(Rect), toNative(rect));
        engine.call(pdf_dict_put, created, PDF_NAME(P), page.dictionary()->value);
        return page.document()->objects().resolved(created);
    });
}

std::vector<Object*> annotationsOf(const Page& page)
{
    return attempt([&page] {
        const Engine& engine = page.engine();
        pdf_obj* list = entry(page.dictionary(), "Annots");
        std::vector<Object*> dictionaries;
        for (int i = 0; i < engine.call(pdf_array_len, list); ++i) {
            if (pdf_obj* item = engine.call(pdf_array_get, list, i); engine.call(pdf_is_dict, item))
                dictionaries.push_back(page.document()->objects().resolved(item));
        }
        return dictionaries;
    });
}

bool setAnnotations(Page& page, const std::vector<Object*>& dictionaries)
{
    return attempt([&] {
        // Always a new array: other pages may share the old one.
        const Engine& engine = page.engine();
        const Ref<pdf_obj> list = engine.make(pdf_new_array, page.document()->native(), 0);
        for (const Object* dictionary : dictionaries)
            engine.call(pdf_array_push, list, dictionary->value);
        engine.call(pdf_dict_put, page.dictionary()->value, PDF_NAME(Annots), list);
    });
}

} // namespace devhost::pdf
