#include "toolkit/core/fonts.h"

#include "toolkit/core/strings.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QVariant>

#include <algorithm>

using VUVUre::FontData;

namespace {

bool isSymbolFamily(const QString& family)
{
    static const QStringList kFamilies = {
        "Apple Braille",
        "Apple Color Emoji",
        "Apple LiGothic Medium",
        "Apple LiSung Light",
        "AppleMyungjo",
        "Apple Symbols",
        "AppleGothic",
        "Dingbats",
        "Keyboard",
        "LastResort",
        "Osaka",
        "Bodoni Ornaments",
        "SF Symbols",
        "DejaVu Sans",
        "FontAwesome",
        "Material Design Icons",
        "OpenSymbol",
        "Symbola",
        "Arial Unicode MS",
        "Segoe UI Symbol",
        "Wingdings",
        "Wingdings 2",
        "Wingdings 3",
        "Webdings",
        "Symbol",
        "Bookshelf Symbol 7",
    };
    return kFamilies.contains(family);
}

/// `Font` is QFont or QFontInfo.
template<typename Font>
FontData describe(const Font& font, QFont::Weight heaviestRegular)
{
    FontData data;
    data.family = VUVUre::toWString(font.family());
    data.pointSize = font.pointSizeF();
    data.bold = font.weight() > heaviestRegular;
    data.italic = font.italic();
    data.underline = font.underline();
    return data;
}

} // namespace

namespace VUVUre {

QFont mergedFont(QFont font, const FontData& changes)
{
    if (changes.bold != FontData::kUnchanged)
        font.setBold(changes.bold != 0);
    if (changes.italic != FontData::kUnchanged)
        font.setItalic(changes.italic != 0);
    if (changes.underline != FontData::kUnchanged)
        font.setUnderline(changes.underline != 0);
    if (changes.pointSize > 0)
        font.setPointSizeF(changes.pointSize);
    if (!changes.family.empty())
        font.setFamily(toQString(changes.family));
    return font;
}

FontData resolvedFontData(const QFont& font)
{
    return describe(QFontInfo(font), QFont::Normal);
}

FontData requestedFontData(const QFont& font)
{
    return describe(font, QFont::Medium);
}

} // namespace VUVUre

bool EnumFonts(std::vector<FontData>& fonts, bool withoutSymbolFonts)
{
    const QFontDatabase database;
    const QStringList families = database.families();
    for (const QString& family : families) {
        if (family.startsWith('.') || database.isPrivateFamily(family))
            continue;

        const auto font = QVariant(family).value<QFont>();
        const bool isSymbol = isSymbolFamily(font.family());
        if (isSymbol && withoutSymbolFonts)
            continue;

        FontData data = VUVUre::requestedFontData(font);
        data.family = VUVUre::toWString(family);
        data.symbolFont = isSymbol;
        fonts.push_back(std::move(data));
    }
    return !families.isEmpty();
}

bool compareFontData(const FontData& first, const FontData& second)
{
    return first.family < second.family;
}

bool VUVUreUtils::GetSystemFonts(std::vector<FontData>& fonts, bool withoutSymbolFonts)
{
    const bool found = EnumFonts(fonts, withoutSymbolFonts);
    std::sort(fonts.begin(), fonts.end(), compareFontData);
    return found;
}
