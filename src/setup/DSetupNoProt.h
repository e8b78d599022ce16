#pragma once
// The no-protocol mode's controller signals: its control register (a word signal) and its
// on signal (a bit signal). Every model has the record; the port the mode uses is chosen
// in the port assignment.

#include "compiler/settings/TOSetupNoProt.h"
#include "core/fields/DIOValue.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupNoProt : public SetupRecord<DSetupNoProt, TOSetupNoProt> {
public:
    static constexpr int32_t kTypeId = 95;
    // The terminal's type table gives no converter for the type: its getter does.
    static constexpr auto kConverterGetter = &Terminal::GetTOSetupNoProt;

#define TD_NOPROT_FIELD(Name, Keyword)                                                             \
    class Name : public DIOValue {                                                                 \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
        bool IsSupported() const override;                                                         \
        bool IsValidIO(const DIOValue& candidate) const override;                                  \
    };
    TD_NOPROT_FIELD(NoProtCtrlField, "NoProtCtrl")
    TD_NOPROT_FIELD(NoProtOnField, "NoProtOn")
#undef TD_NOPROT_FIELD

    DSetupNoProt();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // A separator and the heading, then a line for each signal that is set.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    NoProtCtrlField noProtCtrl;
    NoProtOnField noProtOn;
};

} // namespace td
