#include "devhost/pdf/content/reader.h"

#include "devhost/pdf/content/images.h"
#include "devhost/pdf/content/text_lines.h"
#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page.h"

#include <QScopedValueRollback>

#include <utility>

namespace devhost::pdf {
namespace {

using sdk::PageObjectType;

/// Forms that each draw the next one several times add up to more than could ever be run.
constexpr int kMostForms = 100'000;

/// Listens to MuPDF in two places. Its device hears what is drawn, and where; only the processor of the operators
/// knows which form that happens in, and which stream an image comes from.
class Reader
{
public:
    explicit Reader(const Page& page)
        : m_page(page)
        , m_engine(page.engine())
        , m_toPage(inverted(page.viewMatrix()))
        , m_resources(page.resources())
        , m_text(page)
    {}

    PageObjects read()
    {
        const QScopedValueRollback reading(current, this);
        const Ref<fz_device> device = m_engine.make(fz_new_device_of_size, sizeof(fz_device));
        listenTo(*device);
        attempt([&] { m_page.runContents(device, m_page.viewMatrix(), [this](pdf_processor& p) { listenTo(p); }); });
        attempt([&] { m_engine.call(fz_close_device, device); });
        m_text.moveLinesTo(m_objects);
        return std::move(m_objects);
    }

private:
    /// MuPDF's processor has no room for a pointer of ours.
    static inline thread_local Reader* current = nullptr;

    /// Makes a callback for MuPDF of a member that takes the same arguments.
    template<auto member, typename Source, typename... Arguments>
    static void callback(fz_context*, Source* source, Arguments... arguments)
    {
        if (current->m_hiddenDepth == 0)
            attempt([&] { (current->*member)(source, arguments...); });
    }

    /// The same for the device's callbacks, whose member takes only the first two: the thing drawn and its matrix.
    template<auto member, typename Thing, typename... Rest>
    static void onFill(fz_context* context, fz_device* device, Thing thing, fz_matrix matrix, Rest...)
    {
        callback<member>(context, device, thing, matrix);
    }

    /// And for those that have a stroke or a fill rule between the two.
    template<auto member, typename Thing, typename Style, typename... Rest>
    static void onStyled(fz_context* context, fz_device* device, Thing thing, Style, fz_matrix matrix, Rest...)
    {
        callback<member>(context, device, thing, matrix);
    }

    static void listenTo(fz_device& device)
    {
        device.fill_path = onStyled<&Reader::addPath>;
        device.stroke_path = onStyled<&Reader::addPath>;
        device.fill_text = onFill<&Reader::addText>;
        device.stroke_text = onStyled<&Reader::addText>;
        device.clip_text = onFill<&Reader::addText>;
        device.clip_stroke_text = onStyled<&Reader::addText>;
        device.ignore_text = onFill<&Reader::addText>;
        device.fill_image = onFill<&Reader::addImage>;
        device.fill_image_mask = onFill<&Reader::addImage>;
        device.fill_shade = onFill<&Reader::addShading>;

        // What makes up a mask, or the cell of a pattern, is no object of the page.
        device.begin_mask = [](auto...) { ++current->m_hiddenDepth; };
        device.end_mask = [](auto...) { --current->m_hiddenDepth; };
        device.begin_tile = [](fz_context* context, fz_device* self, fz_rect area, fz_rect, float, float,
                               fz_matrix matrix, int) {
            callback<&Reader::addPattern>(context, self, area, matrix);
            ++current->m_hiddenDepth;
            return 1; // There is no need to draw the cell.
        };
        device.end_tile = device.end_mask;
    }

    void listenTo(pdf_processor& processor)
    {
        m_drawForm = std::exchange(processor.op_Do_form, callback<&Reader::drawForm>);
        m_drawImage = std::exchange(processor.op_Do_image, callback<&Reader::drawImage>);
        m_drawShading = std::exchange(processor.op_sh, callback<&Reader::drawShading>);
    }

    void drawForm(pdf_processor* processor, const char* name, pdf_obj* form, pdf_obj* outerResources)
    {
        if (++m_formCount > kMostForms)
            return;
        pdf_obj* ownResources = m_engine.call(pdf_xobject_resources, form);
        const QScopedValueRollback resources(m_resources, ownResources ? ownResources : outerResources);
        const auto draw = [&] { m_engine.call(m_drawForm, processor, name, form, outerResources); };
        if (m_target != &m_objects)
            return draw();

        m_text.moveLinesTo(m_objects);
        _t_ZPD_PageObject& object = add(PageObjectType::Form, fz_empty_rect);
        PageObjects& children = object.form.objects;
        const QScopedValueRollback target(m_target, &children);
        attempt(draw);
        m_text.moveLinesTo(children);

        object.box = children.empty() ? Rect() : children.front().box;
        for (const _t_ZPD_PageObject& child : children)
            object.box = united(object.box, child.box);
    }

    void drawImage(pdf_processor* processor, const char* name, fz_image* image)
    {
        pdf_obj* named = m_engine.call(pdf_dict_get, m_resources, PDF_NAME(XObject));
        Object* stream = m_page.document()->objects().resolved(m_engine.call(pdf_dict_gets, named, name));
        const QScopedValueRollback drawing(m_imageStream, stream);
        m_engine.call(m_drawImage, processor, name, image);
    }

    void drawShading(pdf_processor* processor, const char* name, fz_shade* shade)
    {
        const QScopedValueRollback drawing(m_shadingType, PageObjectType::Shading);
        m_engine.call(m_drawShading, processor, name, shade);
    }

    void addText(fz_device*, const fz_text* text, fz_matrix matrix) { m_text.add(text, matrix); }

    void addPath(fz_device*, const fz_path* path, fz_matrix matrix)
    {
        add(PageObjectType::Path, m_engine.call(fz_bound_path, path, nullptr, matrix));
    }

    void addPattern(fz_device*, fz_rect area, fz_matrix matrix)
    {
        add(PageObjectType::Path, fz_transform_rect(area, matrix));
    }

    /// A shading reaches as far as the path that it fills, or the clip.
    void addShading(fz_device* device, fz_shade*, fz_matrix)
    {
        const fz_rect view = toNative(transformed(m_page.box(), m_page.viewMatrix()));
        add(m_shadingType, fz_intersect_rect(m_engine.call(fz_device_current_scissor, device), view));
    }

    void addImage(fz_device*, fz_image* image, fz_matrix matrix)
    {
        m_text.moveLinesTo(*m_target);
        add(PageObjectType::Image, fz_transform_rect(fz_unit_rect, matrix)).image =
            makeImage(m_engine, image, m_imageStream);
    }

    _t_ZPD_PageObject& add(PageObjectType type, fz_rect boxInView)
    {
        _t_ZPD_PageObject& object = m_target->emplace_back();
        object.type = type;
        object.box = transformed(toRect(boxInView), m_toPage);
        return object;
    }

    const Page& m_page;
    const Engine& m_engine;
    Matrix m_toPage;
    pdf_obj* m_resources;
    TextLines m_text;

    PageObjects m_objects;
    PageObjects* m_target = &m_objects;
    Object* m_imageStream = nullptr;
    PageObjectType m_shadingType = PageObjectType::Path; ///< Unless its own operator draws it, it fills a path.
    int m_hiddenDepth = 0;
    int m_formCount = 0;

    decltype(pdf_processor::op_Do_form) m_drawForm = nullptr;
    decltype(pdf_processor::op_Do_image) m_drawImage = nullptr;
    decltype(pdf_processor::op_sh) m_drawShading = nullptr;
};

} // namespace

PageObjects readObjects(const Page& page)
{
    return attempt([&page] { return Reader(page).read(); });
}

} // namespace devhost::pdf
