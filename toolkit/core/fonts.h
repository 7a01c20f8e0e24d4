#pragma once

/// \file
/// Between the toolkit's font descriptions and Qt's fonts, and the list of installed fonts.

#include "toolkit/core/types.h"

#include <QFont>

#include <vector>

namespace VUVUre {

/// `font` with those fields of `changes` applied that are set.
QFont mergedFont(QFont font, const FontData& changes);

/// The font that Qt really uses when asked for `font`. Every field but the symbol mark is set.
FontData resolvedFontData(const QFont& font);

/// What `font` asks for, whether or not it is installed. Every field but the symbol mark is set.
FontData requestedFontData(const QFont& font);

} // namespace VUVUre

/// Appends a record for each public font family. False only when the system has no fonts at all.
bool EnumFonts(std::vector<VUVUre::FontData>& fonts, bool withoutSymbolFonts);

/// Orders by the character codes of the family.
bool compareFontData(const VUVUre::FontData& first, const VUVUre::FontData& second);

namespace VUVUreUtils {

/// EnumFonts(), after which the whole vector is sorted by family.
bool GetSystemFonts(std::vector<VUVUre::FontData>& fonts, bool withoutSymbolFonts);

} // namespace VUVUreUtils
