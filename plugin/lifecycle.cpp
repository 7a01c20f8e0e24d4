#include "plugin/entry_points.h"

int PIInit()
{
    return 1;
}

void PILoadRibbonUI(void* /*mainWindow*/) {}

int PIUnload()
{
    return 1;
}
