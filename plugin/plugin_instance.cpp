/*
 * Answers the host's handshake with a version and the set-up function.
 */
#include "plugin/plugin_instance.h"

#include "plugin/entry_points.h"

int CZK_PIMain::PIMain(int* version, sdk::StageProc* setup)
{
    *version = sdk::kHandshakeVersion;
    *setup = PISetupSDK;
    return 1;
}
