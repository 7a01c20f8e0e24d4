#pragma once

#include "extractor/records.h"

#include <string>
#include <string_view>
#include <vector>

namespace aiass_extrator {

/// Turns recognised content into text and pictures, and does the extractor's sums with boxes. It has no state.
class CommonUtils
{
public:
    // boxes.cpp

    /// \p box clipped to \p region. An empty region clips nothing.
    static __ZT_FloatRect__ GetIntersectRect(__ZT_FloatRect__ box, __ZT_FloatRect__ region);

    /// Maps a box of page space, where page objects lie, to the page as it is shown.
    static __ZT_FloatRect__ RotateRect(const PageInfo& info, __ZT_FloatRect__ box, bool unused = false);

    /// The inverse of RotateRect().
    static __ZT_FloatRect__ toPageSpace(const PageInfo& info, __ZT_FloatRect__ box);

    /// Rounds toward zero, within the range of the result. What is no number gives 0.
    static qint32 truncated(float value);

    // text_content.cpp

    /// The text among the contents, as one run for each stretch of text objects that touch.
    static std::vector<TextData> GenerateTextContent(const std::vector<ContentElementInfo>& contents,
                                                     const PageInfo& info, const ExtratorPara& para);

    /// Reads \p count items of a text object, and sets only `text` and `spaceWidth`. Wide gaps become spaces.
    /// Characters that \p matrix puts outside a non-empty \p region are left out, with a line break in their place.
    static TextData GetTextObjContent(_t_ZPD_PageObject* textObject, __ZT_FloatRect__ region,
                                      __ZT_AffineMatrix__ matrix, int start, int count);

    /// False for an empty text, and after a hyphen, the separator or a character of an East Asian script.
    static bool IsNeedAddSpace(std::wstring_view text, std::wstring_view separator);

    /// Joins runs into one.
    static TextData SummarTextDataArray(const std::vector<TextData>& runs);

    /// How often a regular expression matches.
    static int Search(const std::wstring& text, const std::wstring& pattern);

    // image_content.cpp

    /// The pictures among the contents. One that cannot be encoded is listed all the same.
    static std::vector<ImageData> GenerateImageContent(const std::vector<ContentElementInfo>& contents,
                                                       const PageInfo& info, const ExtratorPara& para);

    /// The part inside \p region of an image that covers \p box, without its mask, in Base64; empty on any failure.
    static std::wstring GetImageBase64Data(_t_ZPD_Image* image, _t_ZPD_Object* resources, __ZT_FloatRect__ box,
                                           __ZT_FloatRect__ region);

    /// On success the caller releases both sources, either of which may be null.
    static bool GetBitmapAndMask(_t_ZPD_Image* image, _t_ZT_DIBSource*& bitmap, _t_ZT_DIBSource*& mask,
                                 _t_ZPD_Object* resources);
};

} // namespace aiass_extrator
