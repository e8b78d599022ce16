#include "objects/lists/DQkeyContainer.h"

#include "compiler/blocks/TOQkey.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/TypeRegistry.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DTextStripContainer.h"
#include "terminal/EditionTables.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

namespace td {

namespace {

constexpr int32_t kKeyboardMessage = 49;
// Edition string of the keyboard network's name.
constexpr int32_t kNetworkEdition = 23;

} // namespace

DQkey* DQkeyContainer::FindByStation(int32_t station)
{
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at))
        if (GetQkeyStation(*child) == station)
            return static_cast<DQkey*>(child);
    return nullptr;
}

DQkey* DQkeyContainer::AppendCopy(const DQkey& source)
{
    auto copy = std::make_unique<DQkey>(source);
    return AddTail(copy.get()) ? copy.release() : nullptr;
}

DQkey* DQkeyContainer::SetByStation(int32_t station, const DQkey& source)
{
    DQkey* keyboard = FindByStation(station);
    if (keyboard)
        keyboard->Assign(source);
    return keyboard;
}

DQkey* DQkeyContainer::InsertCopyBefore(int32_t station, const DQkey& source)
{
    DQkey* before = FindByStation(station);
    if (!before)
        return AppendCopy(source);
    auto copy = std::make_unique<DQkey>(source);
    return InsertBefore(Find(before), copy.get()) ? copy.release() : nullptr;
}

bool DQkeyContainer::DeleteByStation(int32_t station)
{
    DQkey* keyboard = FindByStation(station);
    if (!keyboard)
        return false;
    if (keyboard == m_current)
        m_current = nullptr;
    Position at = Find(keyboard);
    return RemoveAt(at);
}

bool DQkeyContainer::CanContain(int32_t typeId) const
{
    return typeId == DQkey::kTypeId;
}

bool DQkeyContainer::Compile(TransferMessage& message)
{
    if (GetCount() == 0)
        return true;
    message.status = TransferStatus::ExpansionKeyboards;
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    if (!keyboards)
        return false;
    bool result = true;
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        // A keyboard that fails leaves the others to go, each in a message of its own (a
        // refused one would otherwise travel again in front of the next); its status ends
        // the transfer.
        message.Reset(kKeyboardMessage);
        result = message.BeginGroup() && keyboards->Put(message, *child) != 0 && result;
    }
    return result;
}

bool DQkeyContainer::CheckCompile(TransferMessage& message)
{
    message.status = TransferStatus::ExpansionKeyboards;
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    if (!keyboards)
        return true;
    const int32_t sequence = message.GetReceiveFrame().sequence;
    if (sequence == 0) {
        m_current = nullptr;
        DQkey received;
        // The header begins with the group start, which carries nothing to read.
        const TransferFrame& frame = message.GetReceiveFrame();
        if (frame.dataLength > 0 && frame.data && frame.data[0] == message.GetGroupStart())
            message.SkipToGroup();
        // A keyboard whose header cannot be read is left out, with its keys and LEDs.
        if (!keyboards->Get(message, received)) {
            message.LeaveOutOfList(DQkey::kTypeId, GetCount());
            return false;
        }
        if (!(m_current = AppendCopy(received))) {
            message.status = TransferStatus::AllocFailed;
            return false;
        }
        return true;
    }
    if (sequence != 1 && sequence != 2)
        return true;
    // Keys or LEDs without a keyboard read before them (one left out) have nowhere to go:
    // they are passed over.
    if (!m_current || !Find(m_current)) {
        m_current = nullptr;
        return false;
    }
    return sequence == 1 ? m_current->GetKeys().CheckCompile(message) : m_current->GetLEDs().CheckCompile(message);
}

bool DQkeyContainer::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsTableMode();
}

bool DQkeyContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (GetCount() == 0)
        return true;
    if (!page.PrintDoubleSeparator() || !page.PrintHeading(GetEditionString(kNetworkEdition)))
        return false;
    // Every keyboard, and then every keyboard's strip sheets, each in a part of the page
    // data of its own. A sheet is drawn where it lies on the paper, whatever stands there:
    // its page holds nothing else.
    if (!PrintChildrenFrom(page, layout, range, 0))
        return false;
    int32_t part = GetCount();
    Position at;
    for (DBase* child = GetFirst(at); child; child = GetNext(at)) {
        auto* keyboard = dynamic_cast<DQkey*>(child);
        CPageData* record = keyboard ? layout.GetPart(part++) : nullptr;
        const auto sheets = [&](PrintContext& sheet) {
            return keyboard->GetTextStrips().PrintBody(sheet, *record, range) && sheet.NewPage();
        };
        if (record && !PrintListPart(page, *record, sheets, true))
            return false;
    }
    return true;
}

void RegisterQkeyTypes()
{
    TypeRegistry::SetFactory(DQkey::kTypeId, [] { return static_cast<DBase*>(new DQkey); });
    TypeRegistry::SetFactory(DQkeyContainer::kTypeId, [] { return static_cast<DBase*>(new DQkeyContainer); });
}

} // namespace td
