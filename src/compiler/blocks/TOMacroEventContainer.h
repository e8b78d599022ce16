#pragma once
// The TOMacroEventContainer converter: one macro as an MC record (its number, its name and
// eight step positions, each written by the macro step converter), and back.

#include "compiler/TObject.h"

namespace td {

class TOMacroEventContainer : public TObject {
public:
    using TObject::TObject;

    // The whole record; 0 when any field does not fit or the macro has more steps than the
    // record carries.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads one record into the macro: the steps that set a signal or jump are kept, and an
    // unnamed macro with such steps is named "Macro " and its number. A record that ends
    // early keeps the steps read; 0 without the first field, or for a macro number its
    // field cannot take (counted as skipped).
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase&) override { return 0; }
    const char* GetTypeCode() override { return "MC"; }

protected:
    bool IsRecordBuilt() const override { return true; }
};

} // namespace td
