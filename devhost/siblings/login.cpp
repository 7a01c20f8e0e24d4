#include "devhost/siblings/login.h"

#include "devhost/core/entry_table.h"
#include "devhost/service/service.h"
#include "devhost/siblings/sign_in_dialog.h"
#include "sdk/entries/siblings.h"

#include <QApplication>
#include <QUuid>

namespace devhost {
namespace {

void bindHosts(EntryTable& table, const Service& service)
{
    const auto giveHost = [&service](QString* out) { *out = service.server().url(); };
    table.bind<LoginExtGetCurHostUrl>(giveHost);
    table.bind<LoginExtGetRecordHostUrl>(giveHost);
    table.bind<LoginExtGetWebServiceUrlByDomain>(
        [&service](QString /*domain*/, QString name, QString* out) { *out = service.address(name); });
    table.bind<LoginExtGetRegionApiListHost>(
        [&service](QString /*endPoint*/, QString /*user*/, QString key, QString* out) { *out = service.address(key); });
}

} // namespace

Login::Login(EntryTable& table, const Service& service)
{
    bindAccount(table);
    bindHosts(table, service);
}

void Login::bindAccount(EntryTable& table)
{
    table.bind<LoginExtGetUserToken>([this](QString* user, QString* token) {
        *user = m_user;
        *token = m_token;
    });
    table.bind<LoginExtOpenSignInDlg>([this](const QString* message) { return askToSignIn(*message) ? 1 : 0; });
    table.bind<LoginExtIsAutoSignIn>([](bool* out) { *out = false; });
    table.bind<LoginExtRegisterSignInEvent>([this](void (*onSignIn)(const QString*)) {
        connect(this, &Login::signedIn, [this, onSignIn] { onSignIn(&m_user); });
        return 1;
    });
    table.bind<LoginExtRegisterSignOutEvent>([this](void (*onSignOut)()) {
        connect(this, &Login::signedOut, onSignOut);
        return 1;
    });
}

bool Login::askToSignIn(const QString& message)
{
    const QString user = askForUserName(QApplication::activeWindow(), message, kDefaultUser);
    if (user.isEmpty())
        return false;
    signIn(user);
    return true;
}

void Login::signIn(const QString& user)
{
    m_user = user;
    m_token = QUuid::createUuid().toString(QUuid::Id128);
    Q_EMIT signedIn();
}

void Login::signOut()
{
    if (!isSignedIn())
        return;
    m_user.clear();
    m_token.clear();
    Q_EMIT signedOut();
}

} // namespace devhost
