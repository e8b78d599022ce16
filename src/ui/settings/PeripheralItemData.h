#pragma once
// The 32-bit number each item of the peripherals tree carries. The top byte is the kind:
// 1 a terminal function (byte 2 its function index 1 to 11), 2 a place of the hardware
// (byte 2 the place kind, byte 1 the slot, byte 0 the card type or card port), 0 a
// keyboard (the whole number is its station number), the "Unused functions" root or a
// driver item (0).

#include <cstdint>

namespace td {

enum PeripheralItemKind : int32_t {
    kPeripheralKeyboard = 0,
    kPeripheralFunction = 1,
    kPeripheralPlace = 2,
};

enum PeripheralPlace : int32_t {
    kPlacePort1 = 1,
    kPlacePort2 = 2,
    kPlaceSlotsRoot = 3,
    kPlaceSlot = 4,
    kPlaceCard = 5,
    kPlaceCardPort = 6,
};

// The function indexes of the port selection's fields.
enum PeripheralFunction : int32_t {
    kFunctionPrinter = 1,
    kFunctionNoProt = 2,
    kFunctionTools = 3,
    kFunctionController1 = 4,
    kFunctionTranspMode = 5,
    kFunctionNetwork = 6,
    kFunctionModem = 7,
    kFunctionPadnet = 8,
    kFunctionTcpip1 = 9,
    kFunctionTcpip2 = 10,
    kFunctionController2 = 11,
};

struct PeripheralItem {
    int32_t kind = 0;
    // The function index of a function item, the place kind of a place item.
    int32_t index = 0;
    int32_t a = 0;
    int32_t b = 0;
};

// Kind 1 keeps index alone, kind 2 index, a and b; any other kind gives 0.
uint32_t EncodePeripheralItem(int32_t kind, int32_t index, int32_t a = 0, int32_t b = 0);
// Splits the number into its bytes; true only for a function item.
bool DecodePeripheralItem(uint32_t data, PeripheralItem& item);

} // namespace td
