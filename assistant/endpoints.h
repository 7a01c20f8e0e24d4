#pragma once

#include <memory>
#include <mutex>
#include <string>

class CAiAsstHttpRequest;
class VdocConfig;

/// Knows where the assistant's services are, and asks them whether this client may use the assistant.
///
/// No address is built in. The defaults come from the cloud library, and are empty when it gives none; in some regions
/// the login plug-in names others for a signed-in user. It may be used from several threads at once.
class CAiAsstUrl
{
public:
    CAiAsstUrl();
    virtual ~CAiAsstUrl();

    /// Reads the defaults from the cloud library. The constructor has done so.
    void InitAiURL();

    std::wstring GetAiUrl() const;
    std::wstring GetAiCheckUrl() const;
    std::wstring GetChatbotUrl() const;

    /// Follows a sign-in or a sign-out. Call it on the user-interface thread.
    void UpdateApiURL(bool signedIn);
    /// Goes back to the defaults.
    void ResetApiURL();

    /// The client check: true when this client may not use the assistant, and also when the service does not answer.
    /// It blocks for as long as the service takes.
    bool IsIPRestriction();
    /// Makes a running check end soon, as restricted, and every later one too. For unloading.
    void AbortCheck();
    void ResetHttpRequest();

private:
    struct Addresses {
        std::wstring assistant;
        std::wstring check;
    };

    void readDefaults(VdocConfig& config);
    std::shared_ptr<CAiAsstHttpRequest> newRequest();

    mutable std::mutex m_mutex;
    Addresses m_defaults;
    Addresses m_current;
    std::wstring m_chatbot;
    std::shared_ptr<CAiAsstHttpRequest> m_request;
    bool m_aborted = false;
};
