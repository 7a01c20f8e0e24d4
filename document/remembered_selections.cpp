#include "document/remembered_selections.h"

#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"

#include <cstdint>

bool RememberedSelections::remember(const std::string& textId)
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    _t_ZK_TextSelection* selection = document ? HostDocumentGetTextSelection(document) : nullptr;
    if (!selection)
        return false;

    int firstPage = 0;
    int pageCount = 0;
    HostTextSelectionGetPageRange(selection, &firstPage, &pageCount);
    _t_ZK_Page* page = HostDocumentGetPage(document, firstPage);
    const std::uint64_t leftTop = CAiAsstUtils::getSelectedRectLeftTop();
    m_places[textId] = {page, static_cast<std::int32_t>(leftTop), static_cast<std::int32_t>(leftTop >> 32)};
    return true;
}

std::optional<RememberedSelections::Place> RememberedSelections::find(const std::string& textId) const
{
    const auto found = m_places.find(textId);
    return found == m_places.end() ? std::nullopt : std::optional(found->second);
}

template<typename Predicate>
void RememberedSelections::forgetPagesIf(Predicate matches)
{
    for (auto entry = m_places.begin(); entry != m_places.end();) {
        _t_ZK_Page* page = entry->second.page;
        entry = page && matches(page) ? m_places.erase(entry) : std::next(entry);
    }
}

void RememberedSelections::forget(_t_ZK_Page* page)
{
    forgetPagesIf([page](_t_ZK_Page* remembered) { return remembered == page; });
}

void RememberedSelections::forget(_t_ZK_Document* document)
{
    if (document)
        forgetPagesIf([document](_t_ZK_Page* remembered) { return HostPageGetDocument(remembered) == document; });
}
