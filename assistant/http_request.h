#pragma once

#include <mutex>
#include <string>

class QNetworkReply;

/// An HTTP request that waits for its answer, for straight-line code on a thread of its own.
class CAiAsstHttpRequest
{
public:
    struct ZQHttpResponse {
    };

    /// The body, read as UTF-8 up to its first zero byte; empty on any failure. There is no time limit: it waits in an
    /// event loop until the answer is there, Abort() is called or the application quits.
    std::wstring HttpGet(const std::wstring& url, const std::string& unused);

    /// Sends nothing, and never calls back.
    void AsyncHttpGet(const std::wstring& url, const std::string& unused, void (*callback)(const ZQHttpResponse&));

    /// Makes the pending request fail, and every later one. Any thread may call it.
    void Abort();

private:
    void waitFor(QNetworkReply* reply);
    void setPending(QNetworkReply* reply);

    std::mutex m_mutex;
    QNetworkReply* m_pending = nullptr;
    bool m_aborted = false;
};
