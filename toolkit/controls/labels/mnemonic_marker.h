#pragma once

#include <QString>

namespace VUVUre {

/// An HTML comment that holds the mnemonic of the text; empty when the text has none.
///
/// A QLabel takes the first "&" of its markup for the mnemonic, even that of an entity or a URL. The comment goes
/// before any of those.
inline QString mnemonicMarker(const QString& text)
{
    // "&&" stands for the character itself.
    int position = text.indexOf('&');
    while (position >= 0 && text.mid(position + 1, 1) == "&")
        position = text.indexOf('&', position + 2);
    return position < 0 ? QString() : "<!-- " + text.mid(position, 2) + " -->";
}

} // namespace VUVUre
