#pragma once

#include "sdk/records/handshake.h"

#include <QObject>

/// The object that Qt's plug-in loader gives the host. All that it does is hand over the set-up function.
class CZK_PIMain : public QObject, public IZK_PIMain
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IZK_PIMain_iid)
    Q_INTERFACES(IZK_PIMain)

public:
    int PIMain(int* version, sdk::StageProc* setup) override;
};
