#pragma once
// What the driver update tool asks of an installed OPC driver component: its presence as
// a driver (IOpcDriver, no members used) and its description with its version.

#include "ComBase.h"

#include <string>

namespace td {

// The driver component category under which the drivers register their classes.
inline constexpr Guid CATID_OpcDrivers{0xC0E47970, 0x87B4, 0x11D3, {0xBA, 0xE4, 0x00, 0x60, 0x97, 0x65, 0x0F, 0xEB}};

class IOpcDriver : public IUnknown {
protected:
    ~IOpcDriver() = default;
};
inline constexpr IID IID_IOpcDriver{0xF5AD11C1, 0x3046, 0x11D6, {0xBA, 0xAD, 0x00, 0x60, 0x97, 0x63, 0xD8, 0x2E}};

class IOpcDriverInfo : public IUnknown {
public:
    // The driver's description and its version "major.minor.build"; a driver may leave
    // either empty.
    virtual HRESULT GetDriverInfo(std::u16string* description, std::u16string* version) = 0;

protected:
    ~IOpcDriverInfo() = default;
};
inline constexpr IID IID_IOpcDriverInfo{0xFE05E260, 0x9BF8, 0x11D3, {0xBA, 0xFA, 0x00, 0x60, 0x97, 0x65, 0x0F, 0xEB}};

} // namespace td
