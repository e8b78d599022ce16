/*
 * Converts one macro to and from its record, leaving the content of each step to the converter
 * registered for macro steps. Put writes every step position, filling unused ones with a fresh
 * step, so the record has the same layout for any macro. Get reads the positions back and keeps
 * only the steps that do something.
 */
#include "compiler/blocks/TOMacroEventContainer.h"

#include "compiler/blocks/TOMacroKey.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/DMacroEventContainer.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

namespace td {

int32_t TOMacroEventContainer::Put(TransferMessage& message, DBase& object)
{
    auto* macro = dynamic_cast<DMacroEventContainer*>(&object);
    ObjectConverter* stepConverter = GetConverterForType(DMacroKey::kTypeId);
    if (!macro || !stepConverter || macro->GetCount() > DMacroEventContainer::kMaxSteps)
        return 0;
    if (!message.AddString(GetTypeCode()) || !message.AddShort(static_cast<int32_t>(macro->no.GetValue())) ||
        !message.AddString(macro->name.Get()))
        return 0;
    for (int32_t position = 1; position <= DMacroEventContainer::kMaxSteps; ++position) {
        DMacroKey fresh;
        DMacroKey* step = macro->GetStepAt(position - 1);
        // The position is written here because the step converter's Write does not add it,
        // although its Read expects it as the first field of a step.
        if (!message.AddShort(position) || stepConverter->Put(message, step ? *step : fresh) == 0)
            return 0;
    }
    return 1;
}

int32_t TOMacroEventContainer::Get(TransferMessage& message, DBase& object)
{
    auto* macro = dynamic_cast<DMacroEventContainer*>(&object);
    ObjectConverter* stepConverter = GetConverterForType(DMacroKey::kTypeId);
    std::string tag;
    if (!macro || !stepConverter || !message.ReadString(tag))
        return 0;
    // Past the tag a record that ends early keeps the defaults of the fields after its end;
    // a macro number its field cannot hold leaves the macro out.
    uint32_t number = 0;
    std::string name;
    message.ReadUnsignedLong(number);
    message.ReadString(name);
    if (number > macro->no.GetMax()) {
        message.LeaveOut(td::GetTypeDisplayName(DMacroEventContainer::kTypeId), 0);
        return 0;
    }
    // The old steps go only after the number has been accepted, so a refused record leaves the
    // macro unchanged.
    macro->RemoveAll();
    macro->no.SetValue(number);
    macro->name.SetText(name);
    bool kept = false;
    for (int32_t position = 1; position <= DMacroEventContainer::kMaxSteps; ++position) {
        DMacroKey step;
        // The result is not needed: past the end of the record, or after a refused number, the
        // step comes back without a signal or jump and the test below drops it.
        stepConverter->Get(message, step);
        if (!step.io.IsEmpty() || step.type.GetValue() == KeyFunction::BlockJump) {
            if (!macro->AddStep(step)) {
                message.status = TransferStatus::AllocFailed;
                return 0;
            }
            kept = true;
        }
    }
    // For example, number 7 with an empty name becomes "Macro 7".
    if (name.empty() && kept)
        macro->name.SetText("Macro " + std::to_string(number));
    return 1;
}

} // namespace td
