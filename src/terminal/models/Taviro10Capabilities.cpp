// What the TAVIRO 10 and 12 models decide about their keys, version texts and transfer
// messages; the 12 models' texts are in Taviro12Capabilities.cpp.

#include "terminal/models/Taviro10.h"

#include "terminal/CreateOnce.h"
#include "core/GrRect.h"
#include "terminal/TDisplay.h"
#include "terminal/THardware.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {
const char kTaviro10_200[] = "TAVIRO 10 V2.00";
const char kTaviro10_400[] = "TAVIRO 10 V4.00";
} // namespace

TFKey* TAVIRO10_200::GetFunctionKeys() { return CreateOnce<TFKey>(m_functionKeys, 1, 3); }
TFKey* TAVIRO10_200::GetKeyboardKeys() { return CreateOnce<TFKey>(m_keyboardKeys, 1, 3); }
TFKey* TAVIRO10_200::GetKeyFieldKeys() { return CreateOnce<TFKey>(m_keyFieldKeys, 1, 3); }

// Three keys under the display, in columns of a third of its width counted from key 2,
// so that key 1 lies left of the display (x -40 to -1 on the 120-pixel display).
bool TAVIRO10_200::GetKeyPosition(int32_t keyNo, GrRect& rect, int32_t& kind)
{
    TDisplay* display = GetDisplay();
    if (!display || keyNo < 1 || keyNo > 3)
        return false;
    const int32_t width = display->GetWidth() / 3;
    kind = 4;
    rect.Set((keyNo - 2) * width, 0, (keyNo - 1) * width - 1, 0);
    return true;
}

const char* TAVIRO10_200::GetVersionText() { return kTaviro10_200; }
const char* TAVIRO10_400::GetVersionText() { return kTaviro10_400; }

std::unique_ptr<TransferMessage> TAVIRO10_400::CreateTransferMessage()
{
    return CreateOwnedOrNull<TransferMessage4k, TransferMessage>();
}

} // namespace td
