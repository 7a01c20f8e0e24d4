#pragma once

#include "sdk/handles.h"

#include <QObject>

#include <json/value.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class QWidget;

/// The answer to a request that was refused, or whose copy could not be read.
inline constexpr char kEmptyChatData[] = "{\"data\":\"\"}\n";

/// What a worker has to tell the page that asked.
struct FinishedContent {
    _t_ZK_Document* document = nullptr;
    std::wstring callback;
    std::string content;
};

/// Reads the metadata and the page structure of one document, for one request of the assistant's page.
///
/// Its thread works on a copy of the document in a folder of its own, and never touches the document itself, which the
/// user may go on editing or close. Everything but LRParse() and what that calls is for the user-interface thread.
class CAsstChatDoc : public QObject
{
    Q_OBJECT

public:
    /// \name The thread (worker.cpp)
    /// @{

    /// \p owner only tells requests apart; it is never dereferenced.
    CAsstChatDoc(QWidget* owner, _t_ZK_Document* document, std::wstring callback);
    /// Stops the thread and waits for it. A result that is still on its way is dropped.
    ~CAsstChatDoc() override;

    /// Saves the copy and starts the thread. False, with nothing left behind, when that fails.
    bool Chat(const std::string& pageRange);
    static bool SaveTrDoc(_t_ZPD_Document* pdf, const std::wstring& path);

    QWidget* GetOwner() const { return m_owner; }
    _t_ZK_Document* GetDocument() const { return m_document; }
    /// While it is set, the thread gives up at the next opportunity and delivers nothing.
    void SetClosing(bool closing) { m_closing = closing; }

    /// @}
    /// \name The content document (content.cpp)
    /// @{

    /// Takes what the rest needs from the open document: its properties, and the pages of a range such as "1-3,5".
    /// A range that names no page stands for all of them.
    void prepare(const std::string& pageRange);

    /// One line of JSON. \p pdf is the copy.
    std::string getDocContent(_t_ZPD_Document* pdf, const std::wstring& fileName) const;
    Json::Value getDocMetaData(_t_ZPD_Document* pdf, const std::wstring& fileName) const;
    /// Leaves out the pages that the copy does not have.
    Json::Value getPagesContent(_t_ZPD_Document* pdf) const;
    static std::string getSDKVersion();

    /// @}

Q_SIGNALS:
    /// On the user-interface thread, once the thread has ended and its folder is gone. The receiver may destroy the
    /// worker.
    void finished(const FinishedContent& result);
    void contentPosted(QPrivateSignal);

private:
    void LRParse(const std::wstring& copyPath);
    void PostFinishMsg2MainThread(std::string content);
    void finish();

    QWidget* const m_owner;
    _t_ZK_Document* const m_document;
    const std::wstring m_callback;
    std::vector<int> m_pages;
    Json::Value m_properties;

    std::thread m_thread;
    std::atomic<bool> m_closing = false;
    std::string m_content; ///< The thread's until it has been joined.
};
