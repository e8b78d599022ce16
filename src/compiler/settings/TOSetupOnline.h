#pragma once
// The TOSetupOnline converter family: which kinds of project objects the terminal may
// change while it runs (time channels, function keys, objects, LEDs), which of these
// switches a terminal generation offers and their defaults. The family sends nothing
// itself: the settings record carries the switches. Each version derives from the one
// it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DBoolean;
class DSetupOnline;

class TOSetupOnline : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    virtual bool IsOnlineLEDsSupported(DDataField&) { return false; }
    virtual bool IsOnlineObjectsSupported(DDataField&) { return true; }
    virtual bool IsOnlineFKeysSupported(DDataField&) { return true; }
    virtual bool IsOnlineTimeChSupported(DDataField&) { return true; }
    // Every combination of the switches is valid.
    virtual int32_t CheckAll(DSetupOnline&, DDataField**) { return 0; }
    // The LED switch is not checked (1001) where the version has no LEDs.
    virtual int32_t CheckOnlineLEDs(DBoolean&) { return kValidationOk; }
    virtual int32_t CheckOnlineObjects(DBoolean&) { return 0; }
    virtual int32_t CheckOnlineFKeys(DBoolean&) { return 0; }
    virtual int32_t CheckOnlineTimeCh(DBoolean&) { return 0; }
    // Time channels on, the other three off.
    virtual void SetDefaults(DSetupOnline& online);
    // Nothing travels: 1 for online settings, 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override;
    int32_t ReadFields(TransferMessage& message, DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

// The ninety series adds the LEDs.
class TOSetupOnline_90 : public TOSetupOnline {
public:
    using TOSetupOnline::TOSetupOnline;
    bool IsOnlineLEDsSupported(DDataField&) override { return true; }
    int32_t CheckOnlineLEDs(DBoolean&) override { return 0; }
};

// The Q generations keep the time channels only.
class TOSetupOnline_Q700 : public TOSetupOnline_90 {
public:
    using TOSetupOnline_90::TOSetupOnline_90;
    bool IsOnlineLEDsSupported(DDataField&) override { return false; }
    bool IsOnlineObjectsSupported(DDataField&) override { return false; }
    bool IsOnlineFKeysSupported(DDataField&) override { return false; }
};

// No switch at all, every one off.
class TOSetupOnline_Q710 : public TOSetupOnline_Q700 {
public:
    using TOSetupOnline_Q700::TOSetupOnline_Q700;
    bool IsOnlineTimeChSupported(DDataField&) override { return false; }
    void SetDefaults(DSetupOnline& online) override;
};

// The time channels only, no model uses it.
class TOSetupOnline_10 : public TOSetupOnline {
public:
    using TOSetupOnline::TOSetupOnline;
    bool IsOnlineObjectsSupported(DDataField&) override { return false; }
    bool IsOnlineFKeysSupported(DDataField&) override { return false; }
};

// No switch, no model uses it.
class TOSetupOnline_40 : public TOSetupOnline {
public:
    using TOSetupOnline::TOSetupOnline;
    bool IsOnlineObjectsSupported(DDataField&) override { return false; }
    bool IsOnlineFKeysSupported(DDataField&) override { return false; }
    bool IsOnlineTimeChSupported(DDataField&) override { return false; }
};

} // namespace td
