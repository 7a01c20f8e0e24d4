#pragma once

#include <string>

/// The ids under which the service would know this device. None has been given out, so both are empty.
class CAiAsstDevice
{
public:
    std::wstring GetDeviceID() const { return {}; }
    std::string GetServiceID() const { return {}; }
};

/// A UUID that stands for this machine and cannot be traced back to its system id; empty when it has no such id.
std::string GetHardwareUUID();
