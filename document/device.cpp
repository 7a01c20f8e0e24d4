#include "document/device.h"

#include <QSysInfo>
#include <QUuid>

std::string GetHardwareUUID()
{
    // The machine id is confidential, so only a digest of it, in a name space of our own, leaves the machine.
    constexpr QUuid nameSpace(0x6f1c0b52, 0x93d4, 0x4c7e, 0xa8, 0x15, 0x2e, 0x5b, 0x7d, 0x90, 0xc3, 0x41);

    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (machineId.isEmpty())
        return {};
    return QUuid::createUuidV5(nameSpace, machineId).toString(QUuid::WithoutBraces).toUpper().toStdString();
}
