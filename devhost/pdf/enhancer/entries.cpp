/*
 * Binds the entries through which an application replaces the text on a page. Running an enhancer
 * fills its list of blocks, provided its options ask for translation; the application then reads
 * and replaces items by their index in that list. Replacements gather with the page, not the
 * enhancer, so a generator that knows only the same page can write them. Items therefore exist
 * only after a run, and the contents change only once the generator has run.
 */
#include "devhost/core/strings.h"
#include "devhost/pdf/binding.h"
#include "devhost/pdf/enhancer/replacement.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page.h"
#include "sdk/entries/text_enhancer.h"

/// What pages share, their glyphs, is kept with the document itself.
struct _t_ZPD_EnhancerDocContext : devhost::Counted<_t_ZPD_EnhancerDocContext> {
};

struct _t_ZPD_TextEnhancerOptions {
    devhost::pdf::ObjectTable objects;
    // Has to stay below the table that creates it, since members are initialised in the order of
    // their declaration.
    devhost::pdf::Object* dictionary = objects.create(pdf_new_dict);
};

struct _t_ZPD_ITextEnhancer : devhost::Counted<_t_ZPD_ITextEnhancer> {
    devhost::pdf::Page* page = nullptr;
    _t_ZPD_TextEnhancerOptions options;
    std::vector<devhost::pdf::TextBlock> blocks;

    // Throws std::out_of_range for an index outside the list. A negative one is caught too, as the
    // cast turns -1 into the largest std::size_t.
    const devhost::pdf::TextBlock& block(int index) const { return blocks.at(static_cast<std::size_t>(index)); }
};

struct _t_ZPD_ContentGenerator : devhost::Counted<_t_ZPD_ContentGenerator> {
    devhost::pdf::Page* page = nullptr;
};

namespace devhost::pdf {
namespace {

using Context = _t_ZPD_EnhancerDocContext;
using Enhancer = _t_ZPD_ITextEnhancer;
using Generator = _t_ZPD_ContentGenerator;
using Options = _t_ZPD_TextEnhancerOptions;

/// Translation is the only mode that this host has.
bool asksForTranslation(const Options& options)
{
    const Engine& engine = options.objects.engine();
    const auto isTranslator = [&](const char* path) {
        // A missing key gives null, for which MuPDF answers an empty name, so an option that was
        // not set counts as another mode.
        pdf_obj* name = engine.call(pdf_dict_getp, options.dictionary->value, path);
        return qstrcmp(engine.call(pdf_to_name, name), "Translator") == 0;
    };
    return isTranslator("TextEnhancerMode") && isTranslator("Translator/LayoutScene");
}

void run(Enhancer* enhancer, _t_ZT_PauseHandler*)
{
    // In another mode the list stays as it was, which for a new enhancer means no items.
    if (asksForTranslation(enhancer->options))
        enhancer->blocks = findTextBlocks(*enhancer->page);
}

void replaceItem(Enhancer* enhancer, int index, const wchar_t* text, void*, void*)
{
    enhancer->page->extra<Replacements>().add(enhancer->block(index), QString::fromWCharArray(text));
}

void generate(Generator* generator, int)
{
    Page& page = *generator->page;
    // The replacements must be written before the page is loaded again, or it would be read
    // without them.
    page.extra<Replacements>().write();
    page.load(page.document(), page.dictionary()); // What was read of the old contents has to go.
}

} // namespace

void bindTextEnhancer(EntryTable& table)
{
    bindGuarded<HostEnhancerDocContextCreate>(table, [](Document*, int) { return create<Context>(); });
    table.bind<HostEnhancerDocContextRelease>(destroy<Context>);

    bindGuarded<HostTextEnhancerNew>(table, createFor<Enhancer>);
    table.bind<HostTextEnhancerRelease>(destroy<Enhancer>);
    // The options are a part of the enhancer, so this pointer is good only until the enhancer is
    // destroyed.
    bindGuarded<HostTextEnhancerGetOptions>(table, [](Enhancer* enhancer) { return &enhancer->options; });
    bindGuarded<HostTextEnhancerOptionsGetDict>(table, [](Options* options) { return options->dictionary; });
    bindGuarded<HostTextEnhancerRun>(table, run);
    bindGuarded<HostTextEnhancerGetItemCount>(
        table, [](Enhancer* enhancer) { return static_cast<int>(enhancer->blocks.size()); });
    bindGuarded<HostTextEnhancerGetItemText>(
        table, [](Enhancer* enhancer, int index, _t_ZT_WideString** out) { assign(out, enhancer->block(index).text); });
    bindGuarded<HostTextEnhancerReplaceItemText>(table, replaceItem);

    bindGuarded<HostPdfPageEntry41>(table, createFor<Generator>);
    bindGuarded<HostPdfPageEntry43>(table, generate);
    table.bind<HostPdfPageEntry42>(destroy<Generator>);

    // The contents are written in one step, and need nothing from the application.
    table.ignore<HostTextEnhancerOptionsSetContext, HostPdfPageEntry44, HostAppEntry202, HostAppExEntry240,
                 HostAppExEntry432>();
}

} // namespace devhost::pdf
