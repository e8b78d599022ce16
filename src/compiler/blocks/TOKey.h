#pragma once
// The TOKey converter family: one function key as a record of the FK message (the model's
// function keys) or the EK message (its second key range), read back, checked, and the
// key functions a model offers. The action vocabulary of the records is defined here.
// The root and one version class per terminal generation or firmware that changed the
// record or what it offers; the versions after TOKey_Q700_200 all continue it.

#include "compiler/TObject.h"

#include <string>

namespace td {

class DDataField;
class DEnumerated;
class DKey;
class DString;
class DUnsigned;

class TOKey : public TObject {
public:
    // The record layouts of the versions.
    enum class Record { K1, K2, K2E, K3, K4, K5, K6 };

    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;

    virtual bool IsIOEventTypeSupported() const { return false; }
    virtual bool IsEventValueSupported() const { return false; }
    virtual bool IsValueSupported() const { return false; }
    virtual bool IsBlockNoSupported() const { return false; }
    // The first failing code of the key's check and its field (null when it passes).
    virtual int32_t CheckAll(DKey& key, DDataField** failing);
    virtual int32_t CheckIOEventType(DEnumerated& event);
    virtual int32_t CheckEventValue(DString&) { return 0; }
    virtual int32_t CheckValue(DUnsigned& value);
    virtual int32_t CheckBlockNo(DUnsigned&) { return kValidationOk; }
    // 0 when the model offers the key function, else 1005.
    virtual int32_t CheckType(DEnumerated& type);
    // 0 when the number lies in one of the model's key ranges, else 1002.
    virtual int32_t CheckKeyNo(DUnsigned& keyNo);
    // A valid address of a digital signal.
    virtual int32_t CheckIOField(DIOValue& io);
    virtual void SetDefaults(DKey& key);
    // The defaults of a key created for a number.
    virtual void InitKey(int32_t keyNo, DKey& key);
    virtual int32_t Write(TransferMessage& message, DKey& key);
    // Reads one record; 0 when there is none. A record that ends after its number keeps
    // the defaults of the fields after its end; one that holds a number its field cannot
    // take is read to its end and leaves the key undefined, counted as skipped.
    virtual int32_t Read(TransferMessage& message, DKey& key);
    // The code of a key IO event in a record: event - 1 for 2 to 8, else 0.
    virtual int32_t GetEventCode(int32_t event) const;
    // The text of a key function in a record; number is the step, value or macro number,
    // or for a block jump the block number.
    virtual std::string GetActionText(int32_t action, uint32_t number) const;
    virtual void SetEventFromCode(DKey& key, int32_t code) const;
    // Sets the key function (and the number that follows INC, DEC, SET and MACRO) from a
    // record's function text.
    virtual void ParseActionText(const std::string& text, DKey& key) const;

    // Whether the key functions offered depend on touch keys, brand, alarms and settings
    // of the model: the key function table of the version.
    virtual bool OffersType(int32_t action) const;

protected:
    bool IsRecordBuilt() const override { return true; }
    virtual Record GetRecord() const { return Record::K1; }
    // The key IO events a version takes: 1 to this number.
    virtual int32_t GetLastIOEvent() const { return 4; }

private:
    std::string functionText(DKey& key, bool withEvent) const;
};

class TOKey_50_3 : public TOKey {
public:
    using TOKey::TOKey;
    bool OffersType(int32_t action) const override;
};

class TOKey_90 : public TOKey_50_3 {
public:
    using TOKey_50_3::TOKey_50_3;
    bool OffersType(int32_t action) const override;
};

class TOKey_90_11 : public TOKey_90 {
public:
    using TOKey_90::TOKey_90;
    bool IsBlockNoSupported() const override { return true; }
    bool OffersType(int32_t action) const override;
    // Also numbers the key and presets keys 14 to 18.
    void InitKey(int32_t keyNo, DKey& key) override;
};

class TOKey_Q700 : public TOKey_90_11 {
public:
    using TOKey_90_11::TOKey_90_11;
    bool OffersType(int32_t action) const override;
    void SetDefaults(DKey& key) override;
    void InitKey(int32_t keyNo, DKey& key) override;

protected:
    Record GetRecord() const override { return Record::K2; }
};

class TOKey_Q710 : public TOKey_Q700 {
public:
    using TOKey_Q700::TOKey_Q700;
    bool OffersType(int32_t action) const override;
};

class TOKey_Q300 : public TOKey_Q710 {
public:
    using TOKey_Q710::TOKey_Q710;
    bool OffersType(int32_t action) const override;
};

class TOKey_Q700_200 : public TOKey_Q300 {
public:
    using TOKey_Q300::TOKey_Q300;
    bool IsIOEventTypeSupported() const override { return true; }
    bool IsValueSupported() const override { return true; }
    bool OffersType(int32_t action) const override;

protected:
    Record GetRecord() const override { return Record::K3; }
};

class TOKey_TAVIRO70 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;
};

class TOKey_TAVIRO30 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;
};

class TOKey_Q700_400 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;
};

// What the versions with grouped and analog key events share: the event value, key IO
// events 1 to 8 and analog signals as well as digital ones.
class TOKeyWithAnalogEvents : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool IsEventValueSupported() const override { return true; }
    int32_t CheckIOField(DIOValue& io) override;

protected:
    Record GetRecord() const override { return Record::K4; }
    int32_t GetLastIOEvent() const override { return 8; }
};

class TOKey_Q900_410 : public TOKeyWithAnalogEvents {
public:
    using TOKeyWithAnalogEvents::TOKeyWithAnalogEvents;
    bool OffersType(int32_t action) const override;
};

class TOKey_Q900_500 : public TOKeyWithAnalogEvents {
public:
    using TOKeyWithAnalogEvents::TOKeyWithAnalogEvents;
    bool OffersType(int32_t action) const override;
};

class TOKey_Q900_600 : public TOKeyWithAnalogEvents {
public:
    using TOKeyWithAnalogEvents::TOKeyWithAnalogEvents;
    bool OffersType(int32_t action) const override;

protected:
    Record GetRecord() const override { return Record::K5; }
};

class TOKey_Q200 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;

protected:
    Record GetRecord() const override { return Record::K2E; }
};

class TOKey_Q100 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;

protected:
    Record GetRecord() const override { return Record::K2E; }
};

class TOKey_TAVIRO20 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;

protected:
    Record GetRecord() const override { return Record::K2E; }
};

class TOKey_Q50 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;

protected:
    Record GetRecord() const override { return Record::K2E; }
};

class TOKey_Q200_600 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;

protected:
    Record GetRecord() const override { return Record::K6; }
};

class TOKey_Q100_600 : public TOKey_Q700_200 {
public:
    using TOKey_Q700_200::TOKey_Q700_200;
    bool OffersType(int32_t action) const override;

protected:
    Record GetRecord() const override { return Record::K6; }
};

} // namespace td
