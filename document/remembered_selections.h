#pragma once

#include "sdk/handles.h"

#include <map>
#include <optional>
#include <string>

/// Where the text of each request to the assistant was selected, so that the answer can be put next to it.
class RememberedSelections
{
public:
    struct Place {
        _t_ZK_Page* page = nullptr; ///< The selection's first page; may be null.
        int left = -1;              ///< In PDF page units; both are -1 for a selection without rectangles.
        int top = -1;
    };

    /// Keeps the place of the active document's selection, in place of whatever the id stood for.
    /// False when there is no document or no selection.
    bool remember(const std::string& textId);

    std::optional<Place> find(const std::string& textId) const;

    /// Null forgets nothing.
    void forget(_t_ZK_Page* page);
    void forget(_t_ZK_Document* document);

private:
    template<typename Predicate>
    void forgetPagesIf(Predicate matches);

    std::map<std::string, Place> m_places;
};
