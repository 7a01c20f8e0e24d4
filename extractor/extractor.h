#pragma once

#include "extractor/records.h"

#include <memory>
#include <string>
#include <vector>

namespace aiass_extrator {

/// Turns the host's layout recognition of a page into records, or into JSON.
///
/// One extractor serves any number of pages, on one thread at a time. For each, set the parameters and then call
/// one of the `ExtratorPage` operations:
/// \code
/// const auto extractor = ZQ_CreateAIAssExtrator();
/// ExtratorPara para;
/// para.page = page;
/// extractor->SetExtratorPara(para);
/// const std::string json = extractor->ExtratorPageStructureToJson();
/// \endcode
/// They find nothing when there is no page, when the recognition fails and when the pause handler asks for a pause.
class IAIAssExtrator
{
public:
    virtual ~IAIAssExtrator() = default;

    /// False when there is no page, or it has no dictionary.
    virtual bool SetExtratorPara(ExtratorPara para) = 0;

    /// Sections, paragraphs, headings, captions, lists, tables and figures, in reading order.
    virtual std::vector<ElementData> ExtratorPageStructure() = 0;

    /// Every paragraph, heading and caption, and each list as one block.
    virtual std::vector<TextElement> ExtratorPageText() = 0;

    /// The elements of one kind, however deeply they are nested.
    virtual std::vector<TextElement> ExtratorPageParagraph() = 0;
    virtual std::vector<TextElement> ExtratorPageCaption() = 0;
    virtual std::vector<TableElement> ExtratorPageTable() = 0;

    /// The structure as one line of JSON: an array of elements, or null when there are none.
    virtual std::string ExtratorPageStructureToJson() = 0;
    virtual std::string GetJsonForamtVersion() = 0;

    /// The part inside \p clip of the picture that lies at \p box, as an image file in Base64; empty on any failure.
    /// An empty clip keeps all of it. A picture that its object number does not give is looked for by its box.
    virtual std::string GetImageBase64Data(_t_ZPD_Document* pdDoc, _t_ZPD_Page* page, quint32 objectNumber,
                                           __ZT_FloatRect__ box, __ZT_FloatRect__ clip) = 0;
};

std::unique_ptr<IAIAssExtrator> ZQ_CreateAIAssExtrator();

} // namespace aiass_extrator
