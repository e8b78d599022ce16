#pragma once
// The TOSetup converter family: the converter of the terminal settings root (DSetup),
// which sends the settings as one record (message "SU", or "SN" on the newest models),
// reads such a record back, and gives the bytes the settings take in the terminal. One
// version class per terminal generation or firmware that changed the record, each
// deriving from the version it continues; a version no model selects is built all the
// same. The records themselves are each version's WriteSettings and ReadSettings; a
// version whose record is not built fails both ways. The first-generation records are in
// TOSetupFirstGeneration.cpp.

#include "compiler/settings/TOSetupObject.h"

#include <cstdint>
#include <string>

namespace td {

class DSetup;

class TOSetup : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // Sends the record: status 6, the version's message type, the record, one frame
    // (twice where the terminal wants it twice). A record that does not fit is not sent;
    // that, a failed send or a reply other than an acknowledgement fail with status 38.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads the record of a received message into the settings; status 6.
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t CheckField(DDataField&) override { return 0; }
    bool IsFieldSupported(DDataField&) override { return true; }

    // Called by the settings after they built their records and whenever they re-apply
    // their defaults; the root record has no defaults of its own.
    virtual void SetDefaults(DSetup& settings);
    // Appends the version's record to the message; 1 when all of it fitted.
    virtual int32_t WriteSettings(TransferMessage& message, DSetup& settings);
    // Reads the version's record back; 1 on success.
    virtual int32_t ReadSettings(TransferMessage& message, DSetup& settings);
    // False for the first generation, whose terminals take the record twice.
    virtual bool IsSentOnce() { return false; }

    // Baud rates as the records carry them: 115200 and above as "115".
    virtual std::string BaudRateToText(uint32_t baudrate);
    // The baud rate of a received number: 115 stands for 115200.
    virtual uint32_t BaudRateFromText(uint32_t number);
    // The wire code of an expansion card type (1 "Not used" ... 11 "XBC-CFET"); 0 for a
    // card the generation does not know.
    virtual int32_t CardTypeToCode(int32_t cardType);
    // The card type of a wire code; 1 "Not used" for a code the generation does not know.
    virtual int32_t CardTypeFromCode(int32_t code);
    // A card's second code: 0 for every card.
    virtual int32_t CardVariantToCode(int32_t cardType);
    // The card type of the second code when the first code was 1.
    virtual int32_t CardVariantFromCode(int32_t code);
    // The alarm backlight choice (1 On, 2 Off, 3 Timer) as the record carries it.
    virtual int32_t BacklightToCode(int32_t backlight);
    virtual int32_t BacklightFromCode(int32_t code);
    // The message type of the record: 11 "SU", or 12 "SN".
    virtual int32_t GetMessageType() const;

protected:
    bool IsRecordBuilt() const override { return true; }

    // The first-generation record ("SU") is one positional list of fields; each version
    // writes its own column of it, with fixed fillers where it lacks a setting.
    enum class FirstGenerationColumn { Base, Fifty3, Ninety, Ninety110, Ten, Forty };
    // Appends the column's fields; 1 when every field fitted, else 0 (the record is cut).
    int32_t WriteFirstGeneration(TransferMessage& message, DSetup& settings, FirstGenerationColumn column);
    // Reads the column back, storing every field read, empty ones included; a field the
    // frame lacks leaves its setting, and every later one, unchanged. Answers 1.
    int32_t ReadFirstGeneration(TransferMessage& message, DSetup& settings, FirstGenerationColumn column);
};

class TOSetup_50_3 : public TOSetup {
public:
    using TOSetup::TOSetup;
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_90 : public TOSetup_50_3 {
public:
    using TOSetup_50_3::TOSetup_50_3;
    // What the data buffer's converter gives for the settings' data buffer.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_90_110 : public TOSetup_90 {
public:
    using TOSetup_90::TOSetup_90;
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_Q700 : public TOSetup_90_110 {
public:
    using TOSetup_90_110::TOSetup_90_110;
    bool IsSentOnce() override { return true; }
    // The model's fixed block, the drivers' configuration strings and an entry for every
    // setting that differs from a fresh settings object (TOSetupCompiledSize.cpp); the
    // same computation serves every later version.
    int32_t GetCompiledSize(DBase& object) override;
    // The base record of the line; the later versions append their fields to it.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;

protected:
    // Whether the record carries the IO texts as the project stores them. Such a record
    // also sends the clock source by the one-controller rule, only the index registers
    // the index converter counts, and a 0 in place of the graphics size.
    virtual bool SendsStoredIOTexts() const;
    // The index registers the record carries: all eight.
    virtual int32_t GetIndexRegistersSent();
};

class TOSetup_Q700_110 : public TOSetup_Q700 {
public:
    using TOSetup_Q700::TOSetup_Q700;
    int32_t CardTypeToCode(int32_t cardType) override;
    int32_t CardVariantFromCode(int32_t code) override;
    // The card slots' codes and PROFIBUS settings, the recipe control signal and the
    // key delay.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_Q700_120 : public TOSetup_Q700_110 {
public:
    using TOSetup_Q700_110::TOSetup_Q700_110;
    int32_t CardTypeToCode(int32_t cardType) override;
    // The XBC-128E card's fields.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_Q300 : public TOSetup_Q700_120 {
public:
    using TOSetup_Q700_120::TOSetup_Q700_120;
    // The controller port's own node.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_Q200 : public TOSetup_Q300 {
public:
    using TOSetup_Q300::TOSetup_Q300;
    // The current recipe signal.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_Q700_200 : public TOSetup_Q300 {
public:
    using TOSetup_Q300::TOSetup_Q300;
    int32_t CardTypeToCode(int32_t cardType) override;
    int32_t BacklightToCode(int32_t backlight) override;
    int32_t BacklightFromCode(int32_t code) override;
    // The alarm backlight where the alarm converter has it, the current recipe signal and
    // the memory card.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_TAVIRO30 : public TOSetup_Q300 {
public:
    using TOSetup_Q300::TOSetup_Q300;
    int32_t GetMessageType() const override;
    // The extended record ("SN") in this version's layout; see TOSetupExtendedRecord.cpp.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_Q50_100 : public TOSetup_Q200 {
public:
    using TOSetup_Q200::TOSetup_Q200;
    // A short record of its own: country codes, three signals, both port configurations,
    // the port selection and the commands. Read back the same way.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_Q700_400 : public TOSetup_Q700_200 {
public:
    using TOSetup_Q700_200::TOSetup_Q700_200;
    int32_t GetMessageType() const override;
    // The extended record ("SN") in this version's layout; see TOSetupExtendedRecord.cpp.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_TAVIRO70 : public TOSetup_Q700_200 {
public:
    using TOSetup_Q700_200::TOSetup_Q700_200;
    int32_t GetMessageType() const override;
    // The extended record ("SN") in this version's layout; see TOSetupExtendedRecord.cpp.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_Q900 : public TOSetup_Q700_200 {
public:
    using TOSetup_Q700_200::TOSetup_Q700_200;
    int32_t CardTypeToCode(int32_t cardType) override;
    // The record of TOSetup_Q700_200 with the IO texts as stored, then the printer codes.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;

protected:
    bool SendsStoredIOTexts() const override;
    int32_t GetIndexRegistersSent() override;
};

class TOSetup_TAVIRO20 : public TOSetup_Q200 {
public:
    using TOSetup_Q200::TOSetup_Q200;
    int32_t GetMessageType() const override;
    // The extended record ("SN") in this version's layout; see TOSetupExtendedRecord.cpp.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_10 : public TOSetup {
public:
    using TOSetup::TOSetup;
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

class TOSetup_12 : public TOSetup_10 {
public:
    using TOSetup_10::TOSetup_10;
};

class TOSetup_40 : public TOSetup {
public:
    using TOSetup::TOSetup;
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override;
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override;
};

} // namespace td
