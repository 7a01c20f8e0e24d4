#pragma once

#include "devhost/core/geometry.h"
#include "sdk/entries/document.h"

#include <QObject>

#include <map>
#include <string>
#include <vector>

namespace devhost {

/// A place between characters: before the one of that index.
struct TextPosition {
    int page = 0;
    int character = 0;
};

} // namespace devhost

/// The characters that are selected in a document. A document always has this object; it may be empty.
struct _t_ZK_TextSelection : QObject {
    Q_OBJECT

public:
    /// By page index.
    using Ranges = std::map<int, std::vector<sdk::CharRange>>;

    explicit _t_ZK_TextSelection(_t_ZK_Document& document)
        : m_document(document)
    {}

    const Ranges& ranges() const { return m_ranges; }
    bool isEmpty() const { return m_ranges.empty(); }

    /// Leaves out what lies outside the document, and joins ranges that overlap.
    void setRanges(const Ranges& ranges);
    /// Selects what lies between two positions, in either order.
    void select(devhost::TextPosition from, devhost::TextPosition to);
    /// Selects the first occurrence of \p text on one page; false when there is none.
    bool selectFirst(const std::wstring& text);
    void clear() { setRanges({}); }

    /// Separate ranges are on lines of their own. A word that a line's end hyphenated is whole, as a translation reads
    /// it; every other line ends with a line feed.
    std::wstring text() const;
    /// One rectangle of PDF space for each selected stretch of a line.
    std::vector<devhost::Rect> rects(int pageIndex) const;

Q_SIGNALS:
    void changed();
    /// The selection is to be scrolled into view.
    void revealWanted();

private:
    _t_ZK_Document& m_document;
    Ranges m_ranges;
};

namespace devhost {

using TextSelection = _t_ZK_TextSelection;

} // namespace devhost
