#include "devhost/pdf/binding.h"
#include "devhost/pdf/content/images.h"
#include "devhost/pdf/content/reader.h"
#include "devhost/pdf/content/recognition.h"
#include "devhost/pdf/page.h"

namespace devhost::pdf {
namespace {

using PageObject = _t_ZPD_PageObject;

/// Read on first use, so that a caller who wants only the page's text does not pay for them.
struct Contents {
    explicit Contents(const Page& page)
        : objects(readObjects(page))
    {}
    PageObjects objects;
};

PageObjects& objectsOf(Page* page)
{
    return page->extra<Contents>().objects;
}

/// A position is the address of its object.
sdk::Position firstPosition(Page* page)
{
    return objectsOf(page).empty() ? nullptr : &objectsOf(page).front();
}

PageObject* takeObject(Page* page, sdk::Position* position)
{
    auto* object = static_cast<PageObject*>(*position);
    *position = object && object != &objectsOf(page).back() ? object + 1 : nullptr;
    return object;
}

} // namespace

void bindContents(EntryTable& table)
{
    bindGuarded<HostPdfPageHasObjects>(table, [](Page* page) { return !objectsOf(page).empty(); });
    bindGuarded<HostPdfPageEntry7>(table, firstPosition);
    bindGuarded<HostPdfPageGetNextObject>(table, takeObject);
    bindGuarded<HostPdfPageGetFirstObjectPos>(table, firstPosition);
    bindGuarded<HostPdfPageGetNextObjectPos>(table, [](Page* page, sdk::Position* at) { takeObject(page, at); });
    table.bind<HostPdfPageGetObjectAt>([](Page*, sdk::Position at) { return static_cast<PageObject*>(at); });
    bindGuarded<HostPdfDocumentLoadImage>(
        table, [](Document* document, Object* stream, int) { return loadImage(*document, stream); });

    bindPageObjects(table);
    bindLayoutRecognizer(table, [](Page* page, const PauseTest& needsToPause) {
        return attempt([&] { return recognise(objectsOf(page), page->matrix(), needsToPause); });
    });
}

} // namespace devhost::pdf
