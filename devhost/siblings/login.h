#pragma once

#include <QObject>
#include <QString>

namespace devhost {

class EntryTable;
class Service;

/// Stands in for the login plug-in. It has no accounts: any name signs in, and gets a random token that nothing checks.
class Login : public QObject
{
    Q_OBJECT

public:
    static constexpr char kDefaultUser[] = "Developer";

    /// Every region is served by \p service.
    Login(EntryTable& table, const Service& service);

    bool isSignedIn() const { return !m_token.isEmpty(); }
    QString user() const { return m_user; }
    QString token() const { return m_token; }

    /// Shows the sign-in dialog, with \p message in it. False when the user cancels.
    bool askToSignIn(const QString& message = {});
    void signIn(const QString& user = kDefaultUser);
    void signOut();

Q_SIGNALS:
    // The plug-in's callbacks hang on these.
    void signedIn();
    void signedOut();

private:
    void bindAccount(EntryTable& table);

    QString m_user;
    QString m_token;
};

} // namespace devhost
