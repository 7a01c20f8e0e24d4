/*
 * Creates theApp, passes it the main windows whose ribbons are loaded, and deletes it at
 * unloading, after which a ribbon call does nothing.
 */
#include "plugin/application.h"
#include "plugin/entry_points.h"
#include "sdk/callbacks.h"

#include <utility>

int PIInit()
{
    return sdk::guarded([] {
        theApp = new CAiAssistantApp;
        return theApp->OnInit();
    });
}

void PILoadRibbonUI(void* mainWindow)
{
    if (theApp)
        sdk::guarded([mainWindow] { theApp->InitPluginUIAndEventHandler(mainWindow); });
}

int PIUnload()
{
    if (theApp)
        sdk::guarded([] { theApp->OnUnInit(); });
    // theApp is already null while the destructor runs.
    delete std::exchange(theApp, nullptr);
    return 1;
}
