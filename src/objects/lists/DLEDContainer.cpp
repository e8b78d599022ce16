/*
 * Keeps LED definitions by number and exchanges them with the terminal, either for the terminal's
 * own LEDs or for those of an expansion keyboard. The parent decides between the two when the
 * terminal changes, while sending has a separate method for each, both built on compileRecords.
 * Received records pass the converter's number check before StoreLED files them. StoreLED treats
 * an LED without a signal as a deletion, so such LEDs do not enter the list through it.
 */
#include "objects/lists/DLEDContainer.h"

#include "compiler/blocks/TOLED.h"
#include "compiler/blocks/TOQkey.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/TabStopsScope.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/NumberedList.h"
#include "platform/StringTable.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

namespace td {

namespace {

// The heading of the list, "LED'S".
constexpr uint32_t kLedListHeading = 21465;

constexpr int32_t kLEDStatus = 12;
constexpr int32_t kLEDMessage = 19;

// The unchecked cast depends on CanContain admitting DLED alone.
int32_t ledNumberOf(const DBase* child)
{
    return static_cast<int32_t>(static_cast<const DLED*>(child)->no.GetValue());
}

} // namespace

DLED* DLEDContainer::FindLED(int32_t ledNo)
{
    return FindNumbered<DLED>(*this, ledNo);
}

DLED* DLEDContainer::GetLED(int32_t ledNo)
{
    return GetOrInsertNumbered<DLED>(*this, ledNo);
}

// Undefined numbers yield a default LED built on the spot, and the list itself gains no entry.
void DLEDContainer::GetLEDCopy(int32_t ledNo, DLED& target)
{
    if (DLED* led = FindLED(ledNo)) {
        target.Assign(*led);
        return;
    }
    target.Assign(DLED(ledNo));
}

bool DLEDContainer::StoreLED(int32_t ledNo, const DLED& led)
{
    // The search comes before any insertion, so an empty LED for an unknown number succeeds at
    // once without creating an entry that would have to be deleted again.
    DLED* stored = FindLED(ledNo);
    if (!stored) {
        if (led.IsEmpty())
            return true;
        stored = GetLED(ledNo);
        if (!stored)
            return false;
    }
    if (led.IsEmpty())
        return DeleteLED(ledNo);
    stored->Assign(led);
    // Assign also copies the number of the passed LED, so the number it is filed under has to be
    // set afterwards to keep the list in order.
    stored->no.SetValue(static_cast<uint32_t>(ledNo));
    return true;
}

bool DLEDContainer::DeleteLED(int32_t ledNo)
{
    return DeleteNumbered<DLED>(*this, ledNo);
}

// Writes one record for each number from 1 to count, whatever the list holds. LEDs stored above
// count are not sent, and a count of 0 writes nothing and succeeds. Sending is left to the caller.
bool DLEDContainer::compileRecords(TransferMessage& message, int32_t count)
{
    for (int32_t number = 1; number <= count; ++number)
        if (!CompileNumbered<DLED>(*this, message, number))
            return false;
    return true;
}

bool DLEDContainer::CompileQkeyLEDs(TransferMessage& message)
{
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal || !terminal->GetTOQkey())
        return false;
    // The message is sent only if every record could be written, and it is reopened afterwards,
    // unlike the one sent by Compile.
    return compileRecords(message, GetQkeyLEDCount()) && message.Send(0, true);
}

bool DLEDContainer::isOnKeyboard() const
{
    return GetParent() && GetParent()->GetTypeId() == DQkey::kTypeId;
}

bool DLEDContainer::RemoveLEDsAboveModelCount()
{
    Terminal* terminal = GetCurrentTerminal();
    const TLed* leds = terminal ? terminal->GetLeds() : nullptr;
    // A model without an LED description has no LEDs of its own.
    const int32_t count = leds ? leds->GetLedCount() : 0;
    bool removed = false;
    Position position;
    DBase* child = GetFirst(position);
    while (child) {
        // The current position is saved before moving on, so the entry can be read and removed
        // while position already stands on its successor.
        Position current = position;
        child = GetNext(position);
        if (ledNumberOf(GetAt(current)) > count) {
            RemoveAt(current);
            removed = true;
        }
    }
    return removed;
}

// ---- object protocol -----------------------------------------------------------------------

bool DLEDContainer::CanContain(int32_t typeId) const
{
    return typeId == DLED::kTypeId;
}

bool DLEDContainer::Compile(TransferMessage& message)
{
    Terminal* terminal = GetCurrentTerminal();
    const TLed* leds = terminal ? terminal->GetLeds() : nullptr;
    // A model without LEDs has nothing to send, which counts as success and leaves the message and
    // its status untouched.
    if (!leds)
        return true;
    message.status = kLEDStatus;
    message.Reset(kLEDMessage);
    return compileRecords(message, leds->GetLedCount()) && message.Send(0, false);
}

bool DLEDContainer::CheckCompile(TransferMessage& message)
{
    message.status = kLEDStatus;
    TOLED* converter = GetTOLEDForCurrentTerminal();
    // This exit is needed for the loop below: without a converter DLED::CheckCompile returns true
    // each time and would never signal the end of the records.
    if (!converter)
        return true;
    for (;;) {
        DLED received;
        if (!received.CheckCompile(message))
            return true;
        // An empty record is skipped before StoreLED sees it, since StoreLED would delete an LED
        // already stored under that number.
        if (received.IsEmpty())
            continue;
        // An LED the model does not have has no place in the list: it is left out and the
        // LEDs after it are read.
        if (converter->CheckNo(received.no) != 0) {
            message.LeaveOut(td::GetTypeDisplayName(DLED::kTypeId), static_cast<int32_t>(received.no.GetValue()));
            continue;
        }
        if (!StoreLED(static_cast<int32_t>(received.no.GetValue()), received)) {
            message.status = TransferStatus::AllocFailed;
            return false;
        }
    }
}

bool DLEDContainer::OnTerminalChange(bool apply)
{
    // The base class goes first. In a dry run its finding of a change already settles the answer;
    // when applying, its result is kept and the LEDs still in the list are checked.
    bool result = DContainer::OnTerminalChange(apply);
    if (result && !apply)
        return true;
    Terminal* terminal = GetCurrentTerminal();
    // An expansion keyboard's LEDs are driven by the keyboard's converter and count; the
    // terminal's own by the model's own converter.
    TOLED* converter = GetTOLEDForCurrentTerminal();
    // If this is false no LED can stay, whatever its number. The terminal's own list asks the
    // terminal directly, because the general lookup may return a converter borrowed from a
    // keyboard.
    const bool hasConverter = isOnKeyboard() ? converter != nullptr : terminal && terminal->GetTOLED();
    Position position;
    DBase* child = GetFirst(position);
    while (child) {
        auto* led = static_cast<DLED*>(child);
        // On a keyboard the valid numbers run from 1 to the keyboard's LED count, so with 16 LEDs
        // the numbers 0 and 17 are removed.
        const bool numberValid =
            isOnKeyboard() ? led->no.GetValue() >= 1 && led->no.GetValue() <= static_cast<uint32_t>(GetQkeyLEDCount())
                           : converter && converter->CheckNo(led->no) == 0;
        if (hasConverter && numberValid) {
            child = GetNext(position);
            continue;
        }
        result = true;
        if (!apply)
            return true;
        // The loop must step to the next LED before this one is removed, as its position is no use
        // afterwards.
        Position gone = position;
        child = GetNext(position);
        RemoveAt(gone);
    }
    return result;
}

void RegisterLEDTypes()
{
    // Objects can then be created from their type id alone; both factories return a raw DBase
    // pointer.
    TypeRegistry::SetFactory(DLED::kTypeId, [] { return static_cast<DBase*>(new DLED); });
    TypeRegistry::SetFactory(DLEDContainer::kTypeId, [] { return static_cast<DBase*>(new DLEDContainer); });
}


// ---- print-out -----------------------------------------------------------------------------

bool DLEDContainer::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsTableMode();
}

bool DLEDContainer::PrintKeepsTogether(PrintContext& page, const PrintRange&)
{
    return !page.IsTableMode();
}

bool DLEDContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (GetCount() == 0)
        return true;
    TabStopsScope tabs(page, {6, 3, 12, 20, 20});
    // The children are printed only if the heading succeeded, and the tab stops set above apply to
    // both.
    return PrintListHeading(page, LoadResString(kLedListHeading), "\t\tLED\tSIGNAL\t\tNAME", isOnKeyboard()) &&
           PrintChildren(*this, page, layout, range);
}

} // namespace td
