#include "document/notes.h"

#include "common/host_strings.h"
#include "common/json_text.h"
#include "common/localised_texts.h"
#include "common/settings.h"
#include "document/annotations.h"
#include "document/note_undo.h"
#include "document/remembered_selections.h"
#include "document/services.h"
#include "sdk/entries/annotations.h"
#include "sdk/entries/app.h"
#include "sdk/entries/codecs.h"
#include "sdk/entries/document.h"
#include "sdk/entries/panels.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/entries/pdf_page.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr float kNoteSize = 20;
/// From the corner of the page to that of a note which has no selection to go by.
constexpr float kLeftMargin = 30;
constexpr float kTopMargin = 50;

enum AnnotationFlag : quint32 { kPrint = 0x4, kNoZoom = 0x8, kNoRotate = 0x10 };

/// The host's own defaults for notes.
constexpr settings::Integer kNoteColor{L"Annotation\\Text", L"Color", 0xFFFF};
constexpr settings::Integer kNoteOpacity{L"Annotation\\Text", L"Opacity", 100};
constexpr unsigned kOpaque = 100;
constexpr float kFullIntensity = 255;

constexpr char kCommentsPanel[] = "ShowHideAnnotManager";
constexpr char kCommentsViewSetting[] = "View_Setting_ShowHideAnnotManager";

/// Where a note's upper left corner goes.
struct Anchor {
    _t_ZK_Document* document;
    _t_ZK_Page* page;
    float x;
    float y;
};

std::optional<Anchor> anchorAbove(const RememberedSelections::Place& selection)
{
    _t_ZK_Document* document = HostPageGetDocument(selection.page);
    if (!document)
        return std::nullopt;
    return Anchor{document, selection.page, static_cast<float>(selection.left),
                  static_cast<float>(selection.top) + kNoteSize};
}

std::optional<Anchor> anchorInCorner(_t_ZK_Document* document, bool onFirstPage)
{
    _t_ZK_DocView* view = HostDocumentGetCurrentDocView(document);
    if (!view)
        return std::nullopt;
    _t_ZK_PageView* pageView = onFirstPage ? HostDocViewGetPageView(view, 0) : HostDocViewGetCurrentPageView(view);
    if (!pageView)
        return std::nullopt;
    _t_ZK_Page* page = HostPageViewGetPage(pageView);
    _t_ZPD_Page* pdfPage = HostPageGetPdfPage(page);
    if (!pdfPage)
        return std::nullopt;

    const __ZT_FloatRect__ box = HostPdfPageGetBBox(pdfPage);
    HostDocViewEntry52(HostDocumentGetPdfDoc(document));
    return Anchor{document, page, box.left + kLeftMargin, box.top - kTopMargin};
}

std::optional<Anchor> chooseAnchor(const RememberedSelections& selections, const std::string& textId,
                                   const std::string& from)
{
    _t_ZK_Document* active = HostAppGetActiveDocument();
    if (!active)
        return std::nullopt;
    const auto selection = textId.empty() ? std::nullopt : selections.find(textId);
    return selection && selection->page ? anchorAbove(*selection) : anchorInCorner(active, from == "summaryDoc");
}

void writeColor(_t_ZPD_Object* dictionary, _t_ZPD_Document* pdf)
{
    const auto color = static_cast<quint32>(kNoteColor.read());
    _t_ZPD_Object* components = HostPdfArrayNew();
    for (const int component : {HostColorRefGetRed(color), HostColorRefGetGreen(color), HostColorRefGetBlue(color)})
        HostPdfArrayAddNumber(components, static_cast<float>(component) / kFullIntensity);
    HostPdfDictSetElement(dictionary, "C", components, pdf);

    // A negative setting is opaque too.
    const unsigned opacity = std::min(static_cast<unsigned>(kNoteOpacity.read()), kOpaque);
    HostPdfDictSetNumber(dictionary, "CA", static_cast<float>(opacity) / kOpaque);
}

void writeCreationDate(_t_ZPD_Object* dictionary)
{
    sdk::ByteString now;
    HostDateTimeToText(sdk::DateTime(HostDateTimeNewFromText("", 1)), now.out());
    HostPdfDictSetString(dictionary, "CreationDate", now);
}

void writeContents(_t_ZPD_Object* dictionary, const std::string& contents)
{
    const std::wstring text = Common::ToWString(contents);
    sdk::ByteString encoded;
    HostCodecEncodeTextString(text.c_str(), static_cast<int>(text.size()), nullptr, encoded.out());
    HostPdfDictSetString(dictionary, "Contents", encoded);
}

void fillIn(_t_ZK_Annot* note, _t_ZPD_Document* pdf, const std::string& contents)
{
    HostAnnotSetFlags(note, kPrint | kNoZoom | kNoRotate);
    HostAnnotSetTitle(note, Common::CreateZTWideString(L"AIAssistant"));

    _t_ZPD_Object* dictionary = dictionaryOf(note);
    HostPdfDictSetName(dictionary, "Name", "Comment");
    HostPdfDictSetString(dictionary, "Subj", Common::CreateZTByteString("Note"));
    writeColor(dictionary, pdf);
    writeCreationDate(dictionary);
    writeContents(dictionary, contents);
    HostMarkupAnnotEntry5(note);
}

void addPopup(_t_ZK_Annot* note, _t_ZK_Page* page, _t_ZK_NavPanelMgr* panels)
{
    _t_ZK_PopupAnnot* popup = HostMarkupAnnotGetPopup(note, true);
    if (!popup)
        return;
    HostPopupAnnotEntry4(popup, 0, 0);
    HostPopupAnnotEntry8(popup, 1);
    HostPopupAnnotEntry5(popup, 0);
    if (HostNavPanelEntry14(panels, kCommentsViewSetting)) {
        HostPopupAnnotEntry9(popup, 1, 0);
        HostPopupAnnotEntry10(popup, 1, 0);
    }
    ensureOnPage(page, dictionaryOf(HostPopupAnnotGetAnnot(popup)));
}

/// Tells each part of the editor that has to know of a new note.
void present(_t_ZK_Annot* note, const Anchor& anchor)
{
    HostDocumentSetModified(anchor.document);
    HostDocumentEntry120(anchor.document);
    HostPageEntry30(anchor.page, 0, note);

    _t_ZK_NavPanelMgr* panels = HostNavPanelGetManager(HostDocumentGetDocWindow(anchor.document));
    if (HostNavPanelEntry14(panels, kCommentsPanel))
        HostNavPanelShow(panels, kCommentsPanel, true);

    listInManager(HostAnnotMgrGet(), note);
    HostDocumentEntry121(anchor.document, note);
    HostDocumentEntry84(anchor.document, note, 0);
    addPopup(note, anchor.page, panels);
}

void offerUndo(_t_ZK_Annot* note, _t_ZK_Document* document)
{
    sdk::DateTime modified(HostDateTimeNew());
    HostMarkupAnnotEntry7(note, modified.out());

    const std::wstring title = CAiAsstAui::GetXmlString(L"IDS_AI_NOTE_SUBJECT_NAME");
    auto step = std::make_unique<CAiNoteUndo>(HostAnnotGetPage(note), note, CAiNoteUndo::UNDOTYPE::NoteAdded);
    step->SetModifyTime(modified, modified);
    HostAppAddUndoItem(title.c_str(), document, 0, step.release()->GetCallBack());
}

} // namespace

bool addAnswerAsNote(const RememberedSelections& selections, const std::string& textId, const std::string& contents,
                     const std::string& from)
{
    const std::optional<Anchor> anchor = chooseAnchor(selections, textId, from);
    if (!anchor || !HostDocumentCheckPermission(anchor->document, sdk::kPermissionAnnotate))
        return false;

    _t_ZPD_Document* pdf = HostDocumentGetPdfDoc(anchor->document);
    _t_ZK_Annot* note =
        HostPageAddAnnot(anchor->page, "Text", {anchor->x, anchor->y - kNoteSize, anchor->x + kNoteSize, anchor->y});
    if (!note)
        return false;

    fillIn(note, pdf, contents);
    present(note, *anchor);
    offerUndo(note, anchor->document);
    HostAnnotMgrEntry6(note);
    return true;
}

std::string CAiAsstUtils::addNote(const std::string& params)
{
    return GetReturnJson(parseJson(params).has_value());
}
