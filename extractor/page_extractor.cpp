#include "extractor/page_extractor.h"

#include "sdk/entries/pdf_objects.h"
#include "sdk/entries/pdf_page.h"

namespace aiass_extrator {
namespace {

constexpr int kRecognitionVersion = 20602;
constexpr int kFullTurn = 360;

/// Ends the search in a damaged page tree whose parents form a ring.
constexpr int kDeepestPageTree = 64;

/// A page without a rotation of its own inherits one from the page tree.
int rotationOf(_t_ZPD_Object* node)
{
    for (int depth = 0; node && depth < kDeepestPageTree; ++depth) {
        if (HostPdfDictHasKey(node, "Rotate"))
            return (HostPdfDictGetInteger(node, "Rotate") % kFullTurn + kFullTurn) % kFullTurn;
        node = HostPdfDictGetDict(node, "Parent");
    }
    return 0;
}

void setOptions(_t_ZPD_LR_Options* options, const std::string& profile)
{
    HostRecognitionOptionsSetBool(options, "RecognizeDivision", true);
    HostRecognitionOptionsSetBool(options, "UsePageMatrix", true);
    HostRecognitionOptionsSetBool(options, "EnableLayoutAnalyze", true);
    HostRecognitionOptionsSetInt(options, "Version", kRecognitionVersion);
    HostRecognitionOptionsSetString(options, "Profile", profile.c_str());
}

} // namespace

std::unique_ptr<IAIAssExtrator> ZQ_CreateAIAssExtrator()
{
    return std::make_unique<CAIAssExtrator>();
}

CAIAssExtrator::~CAIAssExtrator()
{
    ReleaseMemory();
}

bool CAIAssExtrator::SetExtratorPara(ExtratorPara para)
{
    m_para = std::move(para);
    return InitPageInformation();
}

bool CAIAssExtrator::InitPageInformation()
{
    _t_ZPD_Object* dict = m_para.page ? HostPdfPageGetDict(m_para.page) : nullptr;
    if (!dict)
        return false;

    m_pageInfo.width = CommonUtils::truncated(HostPdfPageGetWidth(m_para.page));
    m_pageInfo.height = CommonUtils::truncated(HostPdfPageGetHeight(m_para.page));
    m_pageInfo.rotate = rotationOf(dict);
    m_pageInfo.resources = HostPdfDictGetDict(dict, "Resources");
    m_pageInfo.formObjects = pageObjectsOfType(sdk::PageObjectType::Form);

    const __ZT_FloatRect__ visibleBox = HostPdfPageGetBBox(m_para.page);
    m_pageInfo.originX = visibleBox.left;
    m_pageInfo.originY = visibleBox.bottom;
    return true;
}

std::vector<_t_ZPD_PageObject*> CAIAssExtrator::pageObjectsOfType(sdk::PageObjectType type) const
{
    std::vector<_t_ZPD_PageObject*> objects;
    _t_ZPD_Page* page = m_para.page;
    for (sdk::Position at = HostPdfPageGetFirstObjectPos(page); at; HostPdfPageGetNextObjectPos(page, &at)) {
        _t_ZPD_PageObject* object = HostPdfPageGetObjectAt(page, at);
        if (object && HostPdfPageObjectGetType(object) == type)
            objects.push_back(object);
    }
    return objects;
}

bool CAIAssExtrator::InitRootStructElement()
{
    if (!m_para.page)
        return false;

    m_recognizer.reset(HostLayoutRecognizerNew(m_para.page));
    if (!m_recognizer)
        return false;
    setOptions(HostLayoutRecognizerGetOptions(m_recognizer), m_para.profile);

    sdk::RecognitionStatus status = HostLayoutRecognizerStart(m_recognizer);
    while (status == sdk::RecognitionStatus::ToBeContinued)
        status = HostLayoutRecognizerContinue(m_recognizer, m_para.pauseHandler);
    if (status != sdk::RecognitionStatus::Finished)
        return false;

    m_root.reset(HostStructElementNew());
    HostLayoutRecognizerGetRoot(m_recognizer, m_root.out());
    return true;
}

bool CAIAssExtrator::IsNeedPause() const
{
    return m_para.pauseHandler && HostPauseHandlerNeedToPause(m_para.pauseHandler);
}

void CAIAssExtrator::ReleaseMemory()
{
    m_pageInfo = {};
    if (m_root)
        HostLayoutRecognizerReleaseTree(m_root);
    m_root.reset();
    m_recognizer.reset();
}

} // namespace aiass_extrator
