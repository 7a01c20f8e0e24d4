#pragma once

#include "devhost/service/http_server.h"

#include <QMap>
#include <QString>

namespace devhost {

/// Stands in for the assistant's services, on loopback: the client check, the assistant's page and the chatbot's.
/// While it exists, the stand-in cloud library gives out its addresses.
class Service
{
public:
    static constexpr char kAssistantPath[] = "/assistant";
    static constexpr char kChatbotPath[] = "/chatbot";
    static constexpr char kCheckPath[] = "/check";

    /// \p assistantUrl, unless it is empty, is given out in place of our own page.
    explicit Service(const QString& assistantUrl);
    ~Service();

    /// For serving other pages or answers, holding the check back, and seeing what was asked.
    HttpServer& server() { return m_server; }
    const HttpServer& server() const { return m_server; }

    /// What the client check answers; at first, yes.
    void setClientSupported(bool supported);

    /// The address for one of the keys in sdk/cloud.h; empty for any other.
    QString address(const QString& key) const { return m_addresses.value(key); }
    /// The plug-in reads the cloud library only once, so change an address before it starts.
    void setAddress(const QString& key, const QString& url);

private:
    void servePage();

    HttpServer m_server;
    QMap<QString, QString> m_addresses;
};

} // namespace devhost
