#pragma once

#include "sdk/handles.h"

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace aiass_extrator {
struct ElementData;
}

/// The services that answer the assistant's page, and the messages that are pushed to it.
///
/// Narrow texts are UTF-8. A `params` argument is the JSON text that the page sent, and may be anything; a reply or
/// a push is one line of JSON, ended by a line feed. All of it runs on the user-interface thread unless it says
/// otherwise. Each group below is implemented in the file that it names.
class CAiAsstUtils
{
public:
    CAiAsstUtils() = delete;

    /// \name Replies (replies.cpp)
    /// @{

    /// The "ret" of a reply.
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 999;

    /// Null, after a message on standard output, for a text that does not parse.
    static Json::Value parseJsonFromString(const std::string& text);
    /// {"ret":0} or {"ret":999}.
    static std::string GetReturnJson(bool ok);
    /// {"data":…,"ret":0}.
    static std::string WrapperReturnJson(const Json::Value& data);
    /// {"data":true,"ret":0} or {"data":false,"ret":0}.
    static std::string GetReturnDataJson(bool yes);
    /// Puts a backslash before each double quote. Backslashes stay single.
    static std::string EscapeQuotes(const std::string& text);
    /// Replaces in one pass. False, with nothing changed, when any of the three is empty.
    static bool wstr_replace(std::wstring& text, const std::wstring& from, const std::wstring& to);

    /// @}
    /// \name Document identity (document_id.cpp)
    /// @{

    /// A document's id is its full file path; empty for null.
    static std::string GetDocID(_t_ZK_Document* document);
    /// The first open document with that id, or null.
    static _t_ZK_Document* GetDocFromID(const std::string& id);

    /// @}
    /// \name Document information and permissions (document_info.cpp)
    /// @{

    struct DocInfo {
        std::string id;
        int pageCount = 0;
        std::string fileName;
        std::string hash;
        std::uint64_t fileSize = 0;
        std::uint64_t permissionStatus = 0;
        bool copy = true;
        bool modify = true;
        bool protect = false;
    };

    /// The MD5 of the document's file in lower-case hexadecimal; empty when the file cannot be read.
    static std::string GetFileMD5(_t_ZK_Document* document, unsigned long& fileSize);
    /// Describes the active document; the defaults without one.
    static DocInfo getFileDocInfo();
    /// The same without the hash and the size, for which the whole file would be read.
    static DocInfo getFileDocInfoWithoutHash();
    /// "getDocInfo". A "textLimit" parameter is stored in \p textLimit, whatever the reply.
    static std::string getDocInfo(const std::string& params, unsigned& textLimit);
    /// "getMetaData". Without an active document the reply is an empty text.
    static std::string getMetaData(const std::string& params);
    /// Whether the active document grants every permission that an editing command needs.
    static bool IsCurrentDocHasExecCmdPermissons();
    static std::string GetFileName(const std::wstring& path);

    /// @}
    /// \name Text and selection (document_text.cpp)
    /// @{

    /// "getDocText": the text of a range of pages, with each page's offsets in code points.
    static std::string getDocText(const std::string& params);
    /// Turns "1-3,5" into the page indexes 0, 1, 2, 4. Items that are no numbers are skipped, and the list is cut
    /// off far beyond the length of any document.
    static std::vector<int> parseStringToIntVector(const std::string& text);
    static std::wstring getSelectedText();
    /// The selection's left edge in the low 32 bits and its top in the high ones; all ones without a selection.
    static std::uint64_t getSelectedRectLeftTop();
    /// The id that ties a selection to the request made from it, of its own to each request: the local time, as in
    /// "2024-03-05-14-07-09", and for a further request within the same second "-2", "-3" and so on after it.
    static std::string GetTextID(const std::string& unused);

    /// @}
    /// \name The bytes of a document's file (file_contents.cpp)
    /// Both replies always succeed: a failure shows only in their "data".
    /// @{

    /// "getDocumentChunkBase64". The data is null for a document that is not open. An "offset" or "size" that is no
    /// 32-bit count, such as -1, counts as 0.
    static std::string GetDocumentChunkBase64(const std::string& params);
    /// "getDocumentBufferBase64": the whole file. The parameter is the document's id itself.
    static std::string GetDocumentBufferBase64(const std::string& params);
    /// A size of zero reads to the end. Empty unless the whole range lies in the file and could be read.
    static std::string GetFileBuffer(_t_ZK_Document* document, unsigned offset, unsigned size);
    static std::string Base64Encode(const std::string& bytes);

    /// @}
    /// \name Runs of text and tables, with their boxes (layout_elements.cpp)
    /// The whole document is recognised during the call.
    /// @{

    /// "getDocInfoFromChatWithDoc", and "getDocContent" without a callback. The reply has no "ret".
    static std::string getDocInfoFromChatWithDocJson();
    /// An array for each page that has elements; nothing says which page it is. \p document may be null.
    static Json::Value getDocInfoFromChatWithDocContentJson(_t_ZK_Document* document);
    static Json::Value getPageInfoFromChatWithDocJson(const std::vector<aiass_extrator::ElementData>& elements);
    /// Appends the element to \p page; for a section, its children. False for lists and figures, which are left out.
    static bool BuildLREleDataJson(Json::Value& page, const aiass_extrator::ElementData& element);

    /// @}
    /// \name Embedded PDF files (attachments.cpp)
    /// A file counts when its name ends in ".pdf", in lower case.
    /// @{

    struct Attachment {
        std::string fileName;
        std::string id;
        int pageCount = 0;
        std::string fileType = "pdf";
        bool valid = false; ///< Whether it has text that the assistant may read.
    };

    /// Opens and examines those that \p cache does not know. One that cannot be opened is left out.
    static std::vector<Attachment> GetAttchmentInfos(_t_ZK_Document* document, const std::vector<Attachment>& cache);
    /// "getAttachmentsInfo": the valid ones. \p cache is brought up to date.
    static std::string ai_getAttachmentsInfo(_t_ZK_Document* document, std::vector<Attachment>& cache);
    /// "getAttachmentsDocInfoFromChatWithDoc": the elements of the active document's attachments, valid or not.
    static std::string ai_getAttachmentsDocInfoFromChatWithDoc(const std::string& params);
    /// The value that HostAppExOpenAttachment takes for that id; zero when the document has no such attachment.
    static std::uint64_t GetDocDic(_t_ZK_Document* document, const std::string& id);

    /// @}
    /// \name Scanned documents and other plug-ins (ocr.cpp)
    /// @{

    /// Whether no page shows text, and some page shows a picture or a drawing; \p noTextNeedsOcr waives the second
    /// condition. What is inside a form object does not count. Null stands for the active document's PDF.
    static bool IsDocNeedOcr(_t_ZPD_Document* pdf, bool noTextNeedsOcr);
    /// "isDocNeedOcr". The reply has no "ret".
    static std::string ai_isDocNeedOcr();
    /// "triggerOcr": whether recognition was started and, where that is known, why not.
    static std::string ai_triggerOcr();
    /// "openPlugin"
    static std::string ai_openPlugin();

    /// @}
    /// \name Notes (notes.cpp)
    /// @{

    /// Only tells whether the parameters of "addToNote" parse. Notes are made by addAnswerAsNote().
    static std::string addNote(const std::string& params);

    /// @}
    /// \name Pushes to the page (pushes.cpp)
    /// @{

    struct CallAIInfo {
        std::string type;
        std::string contents;
        std::string textId;
        std::string custom;
        bool hasCustom = false;
    };

    struct TextInfo {
        std::string contents;
        std::string textId;
        std::string custom;
        bool hasCustom = false;
    };

    static std::string wakeAIJson(const std::string& contents, const std::string& textId);
    /// The custom text is not sent.
    static std::string ai_callAIJson(const CallAIInfo& info);
    /// These two carry no "data" for a document without an id.
    static std::string ai_changeDocJson(const DocInfo& info);
    static std::string ai_closeDocJson(_t_ZK_Document* document);
    static std::string setMode(bool isBlack);
    static std::string ai_updateUserJson(const std::string& eventType, const std::string& token);
    static std::string ai_getSelectTextJson(const TextInfo& info);
    static std::string ai_getSummaryJson(const std::string& contents);
    static std::string ai_improveWritingJson(const std::string& contents);

    /// @}
    /// \name The messages of a translation (translation_messages.cpp)
    /// @{

    struct TranslateInfo {
        std::string translate_id;
        std::string lang;
        std::vector<int> pages; ///< Indexes, as the request names them: in any order, and not checked.
        bool viewTranslationOnly = false;
    };

    /// Reads a "translateDoc" request.
    static TranslateInfo ai_translateDoc(const std::string& params);
    /// The reply to it, {"data":{"code":…}}, which has no "ret".
    static std::string ai_translateBatchReturnJson(int code);
    /// The page gives \p extra back with its answer.
    static std::string ai_translateBatch(const std::string& id, int pageUsage, const std::vector<std::string>& texts,
                                         const std::string& lang, unsigned long extra, const std::string& translateId);
    /// Reads that answer. True, with the texts appended, when the batch was translated. \p extra is filled in either
    /// way, and so is \p translateId when the answer has one.
    static bool ai_TranslateBatchCallback(const std::string& params, std::string& translateId, unsigned long& extra,
                                          std::vector<std::wstring>& texts);
    static std::string ai_translateProgress(const std::string& id, const std::string& translateId, int doneCount,
                                            int errorCount);
    static std::string ai_updateTranslateInfo(const std::string& lang, int state, bool viewTranslationOnly);
    /// The "id" of a request.
    static std::string ai_docIdTranslate(const std::string& params);

    /// @}
    /// \name Stripping a working copy (cleaning.cpp)
    /// None of these does anything for null.
    /// @{

    /// What RemoveWaterMark() answers. The last is the one failure of the page-format plug-in that is told apart.
    static constexpr int kWatermarksKept = 0;
    static constexpr int kWatermarksRemoved = 1;
    static constexpr int kWatermarkStatusPassedOn = 3;

    /// Takes the host's editing edition and its page-format plug-in.
    static int RemoveWaterMark(_t_ZPD_Document* pdf);
    /// Always true.
    static bool RemoveAnnots(_t_ZPD_Document* pdf);
    /// These two answer whether there is a catalog.
    static bool RemoveBookmarks(_t_ZPD_Document* pdf);
    static bool RemoveStructTree(_t_ZPD_Document* pdf);

    /// @}
    /// \name The user and the window (user_requests.cpp)
    /// @{

    /// "getUser"; fails while nobody is signed in.
    static std::string getUser();
    /// "changeWindow": hands a positive width and height to \p resize.
    static std::string changeWindow(const std::string& params, const std::function<void(int, int)>& resize);
    /// Reads "showAi" into \p show; the reply succeeds only when it is true.
    static std::string isShowAi(const std::string& params, bool& show);
    /// Reads the service's answer to the client check. An answer that is no JSON does not restrict.
    static bool isIPRestricion(const std::string& reply);

    /// @}
    /// \name The product and its usage events (product.cpp)
    /// @{

    /// The host's language; "en-US" when it reports none.
    static std::wstring GetProductLanguage();
    static std::string GetProductName();
    static std::wstring GetProductVersion();
    static std::wstring GetAppTitle();
    static bool IsDarkMode();
    /// Always true: the network is not tested.
    static bool IsNetworkConnected();
    static void CollectSupportCenterButtonData();
    static void CollectAiBallButtonData();
    /// These three are always empty.
    static std::string GetServiceID();
    static std::string GetDeviceID();
    static std::string GetDistributeID();
    /// The host's digest of the two ids, in upper-case hexadecimal.
    static std::string GetSignatureInfo(const std::string& device, const std::string& distribute);

    /// @}
    /// \name Temporary folders (temporary_folders.cpp)
    /// @{

    /// The plug-in's own temporary folder, which is not created by asking for it.
    static std::wstring GetZQTempFolder(bool trailingSlash);
    /// Makes a new working folder in it, and answers its path with a final "/"; empty when none can be made.
    static std::wstring GetZQTempPath();
    /// Deletes the plug-in's temporary folder, or a folder in it, with all that it holds. Leaves any other path alone.
    /// Workers call this too.
    static void DeleteDir(const std::wstring& path);

    /// @}
};

/// Whether the path ends with the text, compared case for case.
bool hasExtension(const std::wstring& path, const std::wstring& extension);
