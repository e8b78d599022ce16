#pragma once
// The classes of libopc_driver_fixtures.so, OPC driver components as the driver update
// tool finds them in the drivers' category: one answers both driver interfaces with a
// version, one only the presence interface, one both with no version text.

#include "ComBase.h"

namespace td::fixture {

inline constexpr CLSID CLSID_OpcDriverVersioned{0x5D1A0001, 0x4C2B, 0x4E11, {0x9A, 0x10, 0, 0, 0, 0, 0, 0x01}};
inline constexpr CLSID CLSID_OpcDriverPresenceOnly{0x5D1A0002, 0x4C2B, 0x4E11, {0x9A, 0x10, 0, 0, 0, 0, 0, 0x02}};
inline constexpr CLSID CLSID_OpcDriverNoVersion{0x5D1A0003, 0x4C2B, 0x4E11, {0x9A, 0x10, 0, 0, 0, 0, 0, 0x03}};

// The version text of the versioned class.
inline constexpr const char16_t* kOpcDriverVersion = u"1.2.3";

} // namespace td::fixture
