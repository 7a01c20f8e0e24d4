#pragma once

#include "document/services.h"
#include "sdk/entries/text_enhancer.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class IAsstTranslateHandler;

/// Has the assistant's page translate documents, one page at a time, each into a new PDF.
///
/// The page does the translating and sets the pace. The engine has no thread or timer: each step ends with a push,
/// and the next begins when the page calls again.
/// \verbatim
/// translateDoc            ->  saves a working copy     ->  translateBatch (the texts of its first page)
/// translateBatchCallback  ->  sets the new texts       ->  translateProgress, translateBatch (the next page)
/// translateBatchCallback  ->  ... writes the result    ->  translateProgress
/// viewTranslation         ->  opens the result in the editor
/// \endverbatim
/// Each group below is implemented in the file that it names. Narrow texts are UTF-8.
class CAsstTranslate
{
public:
    /// The "code" that "translateDoc" answers.
    enum Code : int {
        kStarted = 0,
        kNothingToSend = 1001, ///< No page was named, or none has text.
        kNotSaved = 1002,      ///< The document has changes that were not saved.
        kNoWorkingCopy = 1100,
    };

    /// \name Calls from the page and the editor (requests.cpp)
    /// All but the first answer an empty text, and do nothing when they find no job.
    /// @{

    /// \p handler may be null, and has to outlive the engine.
    explicit CAsstTranslate(IAsstTranslateHandler* handler);
    ~CAsstTranslate();
    Q_DISABLE_COPY_MOVE(CAsstTranslate)

    /// Starts a job for the active document. Without one it does nothing, and still answers kStarted.
    /// It may ask the user to save, and the document or the engine may be gone by the time they answer.
    std::string translateDoc(const std::string& params);
    /// Takes the page's answer to a batch. A failed batch keeps its source text and counts as an error.
    std::string translateBatchCallback(const std::string& params);
    /// Lets no further page follow the pending one.
    std::string cancelTranslate(const std::string& params);
    /// Sends the next page, unless one is pending. A job stays cancelled, so each call gets it one page further.
    std::string continueTranslate(const std::string& params);
    /// Shows the result of a job of the active document; of a cancelled job, the pages that were sent so far. Does
    /// nothing while it is showing one already.
    std::string viewTranslation(const std::string& params);

    /// Ends the document's jobs and deletes their files.
    void OnDocClose(_t_ZK_Document* document);

    /// @}

private:
    struct TransDocData;
    struct TransPageData;
    struct ResultTab;
    using Jobs = std::vector<std::pair<std::string, std::unique_ptr<TransDocData>>>;

    static std::string GetTranslateIDFromJson(const std::string& params);
    Code start(const CAiAsstUtils::TranslateInfo& request);

    /// \name Finding jobs (registry.cpp)
    /// @{

    /// A job with the same id is replaced where it stands, and the new one takes over its tab.
    void SetTransData(_t_ZK_Document* document, const std::string& translateId, std::unique_ptr<TransDocData> job);
    /// Falls back on the document's latest job, and then overwrites \p translateId with that job's.
    TransDocData* GetTransData(_t_ZK_Document* document, std::string& translateId) const;
    /// The last job with that id among those of all documents, and its document.
    TransDocData* GetTransData(const std::string& translateId, _t_ZK_Document*& document) const;
    /// The user's document that a working document is a copy of, or null.
    _t_ZK_Document* GetOriDocFromTrDoc(_t_ZPD_Document* working) const;
    /// The document's job of exactly that id, or null.
    TransDocData* jobNamed(_t_ZK_Document* document, const std::string& translateId) const;
    TransPageData* findPendingPage(unsigned long batch) const;
    bool holds(const TransDocData* job) const;

    /// Ends the jobs of documents that have closed, and of handles that the host has since given to another file.
    /// Jobs are kept by handle, and no job may be handed to a document that it did not start from.
    void forgetClosedDocuments();

    /// @}
    /// \name The working copy (working_copy.cpp)
    /// @{

    /// Has the user save their changes; false when they are still unsaved. Saving may replace the document's handle.
    static bool PreSaveChangedDoc(_t_ZK_Document*& document, const std::wstring& fileName);
    static bool SaveTrDoc(_t_ZPD_Document* pdf, const std::wstring& path, bool prepare);
    /// Makes a job of the copy at \p workPath, and sends its first page.
    Code TranslateDoc(_t_ZK_Document* document, const std::wstring& workPath,
                      const CAiAsstUtils::TranslateInfo& request);
    /// Deletes all but these pages, and makes the list address those that are left, each once.
    static void RemoveTrDocPages(_t_ZPD_Document* pdf, std::vector<int>& pages);
    static void RemoveTrDocInvalidInfo(_t_ZPD_Document* pdf);

    /// @}
    /// \name Page by page (pages.cpp)
    /// @{

    /// Sends the next page that has text, and counts those before it as done. True when a batch was sent.
    bool TranslatePage(_t_ZK_Document* document, TransDocData* job, const std::string& translateId);
    void acceptBatch(_t_ZK_Document* document, TransDocData& job, const std::string& translateId, unsigned long batch,
                     bool good, const std::vector<std::wstring>& texts);
    /// Sets the texts in place of the page's own, and releases the enhancer. Surplus texts are dropped.
    static void ReplaceTrText(_t_ZPD_Page* page, sdk::TextEnhancer& enhancer, const std::vector<std::wstring>& texts);
    void TranslateProgress(_t_ZK_Document* document, const std::string& translateId, int done, int errors) const;

    /// @}
    /// \name The translated document (result.cpp)
    /// @{

    /// Writes it as far as it has come; a failure counts as an error. Unless the job is cancelled, that is its end.
    static bool TranslateDocFinish(_t_ZPD_Document* working, TransDocData* job);
    static bool writeFacingPages(_t_ZPD_Document* working, const TransDocData& job);
    static void SetFacingPageLayout(_t_ZPD_Document* pdf);
    /// Shows the result as it was last written. A tab that shows an older result of the id, whichever job wrote it, is
    /// closed first, unless it has changes.
    void showResult(_t_ZK_Document* document, TransDocData& job, const std::string& translateId);
    /// Answers the tab that shows the result, also when the job has ended meanwhile; null when none does.
    _t_ZK_Document* openResult(TransDocData& job, const std::wstring& title, bool unfinished);

    /// @}

    IAsstTranslateHandler* handler;
    /// Each document's jobs with their ids, oldest first.
    std::map<_t_ZK_Document*, Jobs> transData;
    /// A QPointer to it tells whether the engine outlived a modal question, or the events of opening a document.
    QObject m_lifetime;
    /// While a result is being shown. A View pressed meanwhile does nothing.
    bool m_viewing = false;
};
