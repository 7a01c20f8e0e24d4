#include "devhost/ui/account_button.h"

#include "devhost/siblings/login.h"
#include "devhost/ui/icons.h"
#include "devhost/ui/ribbon.h"

#include <QAction>

namespace devhost {

void addAccountButton(Ribbon& ribbon, Login& login)
{
    auto* action = new QAction(icon("account"), {}, &ribbon);
    action->setObjectName("Ribbon_Action_Account");
    const auto refresh = [action, &login] {
        action->setText(login.isSignedIn() ? "Sign out" : "Sign in");
        action->setToolTip(login.isSignedIn() ? "Signed in as " + login.user() : QString());
    };
    QObject::connect(&login, &Login::signedIn, action, refresh);
    QObject::connect(&login, &Login::signedOut, action, refresh);
    QObject::connect(action, &QAction::triggered, &login, [&login] {
        if (login.isSignedIn())
            login.signOut();
        else
            login.askToSignIn();
    });
    refresh();
    ribbon.addCornerAction(action);
}

} // namespace devhost
