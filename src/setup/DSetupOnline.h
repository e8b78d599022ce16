#pragma once
// Which kinds of project objects the terminal may change while it runs: time channels,
// function keys, objects and LEDs. The model's online converter decides which of the four
// switches exist; models without one do not support the record.

#include "compiler/settings/TOSetupOnline.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupOnline : public SetupRecord<DSetupOnline, TOSetupOnline> {
public:
    static constexpr int32_t kTypeId = 82;

#define TD_ONLINE_FIELD(Name, Keyword)                                                             \
    class Name : public DBoolean {                                                                 \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
        bool IsSupported() const override;                                                         \
    };
    TD_ONLINE_FIELD(OnlineTimeChField, "OnlineTimeCh")
    TD_ONLINE_FIELD(OnlineFKeysField, "OnlineFKeys")
    TD_ONLINE_FIELD(OnlineObjectsField, "OnlineObjects")
    TD_ONLINE_FIELD(OnlineLEDsField, "OnlineLEDs")
#undef TD_ONLINE_FIELD

    DSetupOnline();
    // Time channels, function keys, objects, LEDs.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // A separator and the heading, then "YES" or "NO" for each supported switch.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    OnlineTimeChField onlineTimeCh;
    OnlineFKeysField onlineFKeys;
    OnlineObjectsField onlineObjects;
    OnlineLEDsField onlineLEDs;
};

} // namespace td
