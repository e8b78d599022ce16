#pragma once
// The TOMacroKey converter family: one macro step inside a macro's MC record, read back,
// checked and given its defaults. A step either changes a signal or jumps to a block.
// TOMacroKey writes the IO event into the function text (M1); TOMacroKey_1200 writes it,
// and the event value, as fields of their own (M2).

#include "compiler/TObject.h"

#include <string>

namespace td {

class DDataField;
class DEnumerated;
class DMacroKey;
class DUnsigned;

class TOMacroKey : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // One IO reference with the model's object overhead.
    int32_t GetCompiledSize(DBase& object) override;

    // The first failing code of the step's check and its field (null when it passes).
    virtual int32_t CheckAll(DMacroKey& step, DDataField** failing);
    // 1005 for a key function other than I/O and block jump.
    virtual int32_t CheckType(DEnumerated& type);
    // 1005 for Momentary and Grouped: a step changes its signal for good.
    virtual int32_t CheckIOEventType(DEnumerated& event);
    // 1003 for a negative value.
    virtual int32_t CheckValue(DUnsigned& value);
    // A valid address (1009).
    virtual int32_t CheckIOField(DIOValue& io);
    virtual void SetDefaults(DMacroKey& step);
    virtual void InitKey(DMacroKey& step);
    virtual int32_t Write(TransferMessage& message, DMacroKey& step);
    // Reads the position as the step number, then the step; fields missing at the record's
    // end read as empty. A number its field cannot take makes a step that does nothing,
    // counted as skipped; the whole record is read either way.
    virtual int32_t Read(TransferMessage& message, DMacroKey& step);
    virtual int32_t WriteEvent(TransferMessage& message, DMacroKey& step);
    virtual int32_t ReadEvent(TransferMessage& message, DMacroKey& step);
    // event - 1 for 2 to 8, else 0.
    virtual int32_t GetEventCode(int32_t event) const;
    // "BL" for a block jump, else empty.
    virtual std::string GetActionText(int32_t action) const;
    virtual void SetEventFromCode(DMacroKey& step, int32_t code) const;
    // A block jump for a text that begins with "BL", else I/O.
    virtual int32_t ParseActionText(const std::string& text) const;

protected:
    bool IsRecordBuilt() const override { return true; }

private:
    // The function text: the signal (with ";" and the event code, and for events 5 to 8
    // ";" and the event value, when withEvent) or "BL" and the block.
    std::string functionText(DMacroKey& step, bool withEvent) const;
    // Sets the key function, the signal or the block from a function text; false for a
    // block number its field cannot hold.
    bool readFunctionText(const std::string& text, DMacroKey& step, bool withEvent) const;
};

class TOMacroKey_1200 : public TOMacroKey {
public:
    using TOMacroKey::TOMacroKey;
    int32_t Write(TransferMessage& message, DMacroKey& step) override { return WriteEvent(message, step); }
    int32_t Read(TransferMessage& message, DMacroKey& step) override { return ReadEvent(message, step); }
};

} // namespace td
