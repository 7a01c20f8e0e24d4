#include "features/translation/job.h"

#include "common/files.h"
#include "common/host_strings.h"

CAsstTranslate::TransDocData::TransDocData(std::unique_ptr<ParsedPdf> workingCopy, const std::wstring& path,
                                           const CAiAsstUtils::TranslateInfo& request)
    : parser(std::move(workingCopy))
    , workPath(Common::ToString(path))
    , viewTranslationOnly(request.viewTranslationOnly)
    , lang(request.lang)
    , enhancerContext(HostEnhancerDocContextCreate(parser->document(), 0))
{}

CAsstTranslate::TransDocData::~TransDocData()
{
    releaseHostObjects();
    CAiAsstUtils::DeleteDir(Common::folderOf(Common::ToWString(workPath)));
}

std::wstring CAsstTranslate::TransDocData::sourceCopyPath() const
{
    return Common::ToWString(workPath) + L"_translateT.pdf";
}

std::wstring CAsstTranslate::TransDocData::resultPath() const
{
    return Common::ToWString(workPath) + L"_translate.pdf";
}

void CAsstTranslate::TransDocData::releaseHostObjects()
{
    pendingPages.clear();
    enhancerContext.reset();
    if (parser)
        HostAppExEntry432(parser->document());
    parser.reset();
}
