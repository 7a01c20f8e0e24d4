#pragma once

#include "document/pdf_copies.h"
#include "features/translation/engine.h"
#include "sdk/entries/pdf_page.h"

#include <deque>

/// A page whose texts were sent, and whose answer is still to come.
struct CAsstTranslate::TransPageData {
    sdk::PdfPage page;
    sdk::TextEnhancer enhancer; ///< Declared last, since it has to go before its page.
};

/// A tab that shows a translated document as one of its writes made it. The host may have closed the tab since.
struct CAsstTranslate::ResultTab {
    _t_ZK_Document* document = nullptr;
    std::wstring path;
    int write = 0;
};

/// One translation. It owns the folder of its working copy, which goes with it.
struct CAsstTranslate::TransDocData {
    /// \p workingCopy is the file at \p path, opened.
    TransDocData(std::unique_ptr<ParsedPdf> workingCopy, const std::wstring& path,
                 const CAiAsstUtils::TranslateInfo& request);
    ~TransDocData();
    Q_DISABLE_COPY_MOVE(TransDocData)

    /// The working copy as it was before any page was translated. Only facing pages need it.
    std::wstring sourceCopyPath() const;
    std::wstring resultPath() const;

    bool hasPagesLeft() const { return !pages.empty() || !pendingPages.empty(); }

    /// Gives back the working document and all that refers to it. The files stay.
    void releaseHostObjects();

    /// Holds the working document, which is translated in memory. Null once released.
    std::unique_ptr<ParsedPdf> parser;
    std::string workPath;
    /// The id of the document that the job translates, which its handle may come to hold no longer.
    std::string documentId;
    int doneCount = 0;
    int errorCount = 0;
    bool viewTranslationOnly;
    std::string lang;
    /// The pages of the working document that are still to be sent, the next one first.
    std::deque<int> pages;
    /// By the number of their batch, which the page knows as "extra".
    std::map<unsigned long, TransPageData> pendingPages;
    sdk::EnhancerDocContext enhancerContext;
    /// Never cleared.
    bool cancelled = false;
    /// Whether no page has been done since the result was written.
    bool resultIsCurrent = false;
    /// How often the result was written.
    int resultWrites = 0;
    /// The tab that showed a result of the id last. It may be one of a job that had the id before, whose file is gone.
    ResultTab resultTab;
};
