#include "devhost/pdf/annotation.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page.h"

#include <unordered_map>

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

/// What a page's "Annots" array lists, so that a look-up or an addition costs as much on a page with thousands of
/// annotations as on one with a few. It holds the array, so that no other can take its place unnoticed, and reads it
/// again when it was replaced or changed length by other means, or when the plug-in changed any array of the document
/// in place. Its members throw Error.
class Listing
{
public:
    explicit Listing(Page& page)
        : m_page(page)
    {}

    static Listing& of(Page& page)
    {
        Listing& listing = page.extra<Listing>();
        listing.update();
        return listing;
    }

    bool contains(Object* dictionary) const { return m_counts.count(dictionary) > 0; }

    /// Before the item at \p index, or last when there is none there. Nothing happens to one that is listed already.
    void insert(Object* dictionary, int index)
    {
        if (contains(dictionary))
            return;
        makeOwn();
        if (index >= 0 && index < m_length)
            engine().call(pdf_array_insert, m_array.get(), dictionary->value.get(), index);
        else
            engine().call(pdf_array_push, m_array.get(), dictionary->value.get());
        ++m_length;
        ++m_counts[dictionary];
    }

    /// Every mention of it. Looked for from the end, where undoing finds the latest additions.
    void remove(Object* dictionary)
    {
        const auto counted = m_counts.find(dictionary);
        if (counted == m_counts.end())
            return;
        makeOwn();
        for (int index = m_length - 1; index >= 0 && counted->second > 0; --index) {
            if (isAt(index, dictionary)) {
                engine().call(pdf_array_delete, m_array.get(), index);
                --m_length;
                --counted->second;
            }
        }
        m_counts.erase(counted);
    }

private:
    const Engine& engine() const { return m_page.engine(); }
    ObjectTable& objects() const { return m_page.document()->objects(); }

    pdf_obj* storedArray() const { return engine().call(pdf_dict_get, m_page.dictionary()->value, PDF_NAME(Annots)); }

    /// The dictionary at \p index, or null for anything else.
    Object* itemAt(int index) const
    {
        pdf_obj* item = engine().call(pdf_array_get, m_array.get(), index);
        return engine().call(pdf_is_dict, item) ? objects().resolved(item) : nullptr;
    }

    /// Whether the item at \p index stands for \p dictionary, as itemAt() would find, but without looking it up.
    bool isAt(int index, const Object* dictionary) const
    {
        pdf_obj* item = engine().call(pdf_array_get, m_array.get(), index);
        return dictionary->number != 0 ? engine().call(pdf_to_num, item) == dictionary->number
                                       : item == dictionary->value.get();
    }

    void update()
    {
        pdf_obj* array = engine().call(pdf_resolve_indirect_chain, storedArray());
        if (!engine().call(pdf_is_array, array))
            array = nullptr;
        const int length = engine().call(pdf_array_len, array);
        const quint64 arrayChanges = objects().arrayChanges();
        if (array == m_array.get() && length == m_length && arrayChanges == m_arrayChanges)
            return;

        m_array = array ? engine().make(pdf_keep_obj, array) : Ref<pdf_obj>();
        m_length = length;
        m_arrayChanges = arrayChanges;
        m_counts.clear();
        for (int index = 0; index < m_length; ++index) {
            if (Object* dictionary = itemAt(index))
                ++m_counts[dictionary];
        }
    }

    /// Changes go to an array of the page's own, never to one that another page or object may share.
    void makeOwn()
    {
        pdf_obj* stored = storedArray();
        constexpr int kHolders = 2; // The page and this listing.
        if (m_array && !engine().call(pdf_is_indirect, stored)
            && engine().call(pdf_obj_refs, m_array.get()) == kHolders)
            return;
        const Ref<pdf_obj> own = m_array ? engine().make(pdf_copy_array, m_array.get())
                                         : engine().make(pdf_new_array, m_page.document()->native(), 0);
        engine().call(pdf_dict_put, m_page.dictionary()->value, PDF_NAME(Annots), own.get());
        m_array = engine().make(pdf_keep_obj, own.get());
    }

    Page& m_page;
    Ref<pdf_obj> m_array;
    int m_length = 0;
    quint64 m_arrayChanges = 0;                ///< Those of the document when the array was read.
    std::unordered_map<Object*, int> m_counts; ///< How often each dictionary is listed.
};

/// The handle under which a read of the page's list finds \p dictionary: that of the object which a reference refers
/// to. Null for a handle that the list cannot hold: one of another document, or one that is no dictionary.
Object* asListed(Page& page, Object* dictionary)
{
    ObjectTable& objects = page.document()->objects();
    if (!dictionary || !objects.owns(*dictionary))
        return nullptr;
    Object* listed = dictionary->number ? dictionary : objects.resolved(dictionary->value);
    return listed && page.engine().call(pdf_is_dict, listed->value) ? listed : nullptr;
}

/// The same for a dictionary that is about to be listed, which may still have to become the document's. One that
/// nothing holds becomes an object of its own, as annotations are: a direct one may be copied when the page is read.
Object* toBeListed(Page& page, Object* dictionary)
{
    if (!dictionary)
        throw Error("No annotation was given");
    ObjectTable& objects = page.document()->objects();
    objects.adopt(*dictionary);
    Object* listed = asListed(page, dictionary);
    if (!listed)
        throw Error("The annotation is no dictionary of this document");
    objects.makeIndirect(*listed);
    return listed;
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

Object* findAnnotation(Page& page, Object* dictionary)
{
    return attempt([&]() -> Object* {
        Object* listed = asListed(page, dictionary);
        return listed && Listing::of(page).contains(listed) ? listed : nullptr;
    });
}

Object* insertAnnotation(Page& page, Object* dictionary, int index)
{
    return attempt([&] {
        Object* listed = toBeListed(page, dictionary);
        Listing::of(page).insert(listed, index);
        return listed;
    });
}

bool removeAnnotation(Page& page, Object* dictionary)
{
    return attempt([&] {
        if (Object* listed = asListed(page, dictionary))
            Listing::of(page).remove(listed);
    });
}

} // namespace devhost::pdf
