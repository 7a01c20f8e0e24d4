#pragma once

#include "extractor/children.h"
#include "extractor/extractor.h"
#include "sdk/entries/layout.h"
#include "sdk/entries/page_objects.h"

#include <QScopeGuard>

#include <json/value.h>

namespace aiass_extrator {

/// The one implementation of IAIAssExtrator. Callers get it from ZQ_CreateAIAssExtrator().
class CAIAssExtrator final : public IAIAssExtrator
{
public:
    CAIAssExtrator() = default;
    ~CAIAssExtrator() override;
    Q_DISABLE_COPY_MOVE(CAIAssExtrator)

    bool SetExtratorPara(ExtratorPara para) override;
    std::vector<ElementData> ExtratorPageStructure() override;
    std::vector<TextElement> ExtratorPageText() override;
    std::vector<TextElement> ExtratorPageParagraph() override;
    std::vector<TextElement> ExtratorPageCaption() override;
    std::vector<TableElement> ExtratorPageTable() override;
    std::string ExtratorPageStructureToJson() override;
    std::string GetJsonForamtVersion() override;
    std::string GetImageBase64Data(_t_ZPD_Document* pdDoc, _t_ZPD_Page* page, quint32 objectNumber,
                                   __ZT_FloatRect__ box, __ZT_FloatRect__ clip) override;

    /// The JSON forms of the records. No entries give null, not an empty array.
    static Json::Value TransformElementArrayToJson(const std::vector<ElementData>& elements);
    static Json::Value TransformImageDataArrayToJson(const std::vector<ImageData>& images);
    static Json::Value TransformTextDataArrayToJson(const std::vector<TextData>& runs);
    static Json::Value TransformListItemDataArrayToJson(const std::vector<ListItemData>& items);
    static Json::Value TransformTableRowDataArrayToJson(const std::vector<TableRowData>& rows);
    static Json::Value TransformTableCellDataArrayToJson(const std::vector<TableCellData>& cells);

    /// In the order top, bottom, left, right.
    static Json::Value TransformRectToJson(__ZT_FloatRect__ box);

private:
    // page_extractor.cpp: setting a page up, and letting it go
    bool InitPageInformation();
    bool InitRootStructElement();
    bool IsNeedPause() const;
    void ReleaseMemory();
    std::vector<_t_ZPD_PageObject*> pageObjectsOfType(sdk::PageObjectType type) const;

    /// Recognises the page, walks it from its root and releases it.
    template<typename Record>
    std::vector<Record> extract(std::vector<Record> (CAIAssExtrator::*walk)(ElementHandle) const)
    {
        const auto release = qScopeGuard([this] { ReleaseMemory(); });
        if (!InitRootStructElement() || IsNeedPause())
            return {};
        return (this->*walk)(m_root);
    }

    // structure_walk.cpp: each answers what lies under the element
    std::vector<ElementData> ParsedStructElement(ElementHandle element) const;
    std::vector<ContentElementInfo> ParseStructContent(ElementHandle element) const;
    std::vector<ListItemData> ParseList(ElementHandle element) const;
    ListItemData ParseListItem(ElementHandle element) const;
    std::vector<TableRowData> ParseTable(ElementHandle element) const;
    std::vector<TableCellData> ParseTableRow(ElementHandle element) const;
    std::vector<TextData> textsOf(ElementHandle element) const;
    void appendElements(ElementHandle parent, std::vector<ElementData>& elements) const;
    void appendContents(ElementHandle parent, std::vector<ContentElementInfo>& contents) const;
    std::optional<ElementData> readText(const Child& child) const;
    std::optional<ElementData> readFigure(const Child& child) const;
    std::optional<ElementData> readList(const Child& child) const;
    std::optional<ElementData> readTable(const Child& child) const;
    std::optional<ElementData> readSection(const Child& child) const;

    // page_views.cpp: one kind of element at a time
    std::vector<TextElement> ExtratorPageTextRecursion(ElementHandle element) const;
    std::vector<TextElement> ExtratorPageParagraphRecursion(ElementHandle element) const;
    std::vector<TextElement> ExtratorPageCaptionRecursion(ElementHandle element) const;
    std::vector<TableElement> ExtratorPageTableRecursion(ElementHandle element) const;
    std::vector<TextElement> textElements(ElementHandle element, bool (*takes)(ElementType)) const;
    _t_ZPD_Image* findImage(_t_ZPD_Document* pdDoc, quint32 objectNumber, __ZT_FloatRect__ box) const;

    ExtratorPara m_para;
    PageInfo m_pageInfo;
    sdk::LayoutRecognizer m_recognizer;
    sdk::StructElement m_root;
};

inline bool isParagraph(ElementType type)
{
    return type == ElementType::Paragraph || type == ElementType::TextBlock;
}

/// A paragraph, a heading or a caption.
inline bool isTextKind(ElementType type)
{
    return isParagraph(type) || type == ElementType::Caption
           || (type >= ElementType::Heading && type <= ElementType::HeadingN);
}

} // namespace aiass_extrator
