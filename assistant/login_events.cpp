/*
 * Registers two plain functions with the login plug-in and passes its events on to the module,
 * which is looked up at each event; without a module the event is dropped.
 */
#include "assistant/login.h"
#include "plugin/application.h"
#include "sdk/callbacks.h"
#include "sdk/entries/siblings.h"

namespace {

// The login plug-in goes on calling these after this one is unloaded.

void signedIn(const QString* text)
{
    if (CAiAsstModule* module = assistantModule())
        module->OnSignIn(text ? text->toStdWString() : std::wstring());
}

void signedOut()
{
    if (CAiAsstModule* module = assistantModule())
        module->OnSignOut({});
}

} // namespace

bool CAiAsstLogin::RegisterSignInEvent()
{
    const auto registerCallback = LoginExtRegisterSignInEvent.in(sdk::findTable(LoginExt));
    // True needs both a function to register with and a non-zero answer from it.
    return registerCallback && registerCallback(sdk::callback<signedIn>) != 0;
}

bool CAiAsstLogin::RegisterSignOutEvent()
{
    const auto registerCallback = LoginExtRegisterSignOutEvent.in(sdk::findTable(LoginExt));
    return registerCallback && registerCallback(sdk::callback<signedOut>) != 0;
}
