#pragma once
// The TOGrAlarmBanner converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Alarm banners (type 29, code "AB"): one line of the alarm list, or of one alarm group,
// in a text strip. The record names the group by its number in the project's group list
// (1 the first, 0 all alarms) and carries the index in an encoded form.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrAlarmBanner : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for an alarm banner; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "AB"; }

    virtual bool IsSortDescendingSupported(DDataField&) { return false; }
    virtual bool IsShowRepeatCountSupported(DDataField&) { return false; }
    virtual bool IsShowActiveOnlySupported(DDataField&) { return false; }
    virtual bool IsGroupNameSupported(DDataField&) { return false; }
    virtual bool IsFrameSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    // The terminal's font check (1037).
    virtual int32_t CheckFont(DDataField& font);
    // Line, positions, the shown parts, font, colour, security level, frame and group name
    // in that order; the index is not checked here.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    virtual int32_t CheckGroupName(DDataField&);
    virtual int32_t CheckFrame(DDataField&);
    virtual int32_t CheckBgColor(DDataField&);
    // 0 gives 1003, more than the version's most positions 1004.
    int32_t CheckPositions(DDataField& positions);
    // Above the version's highest index gives 1002.
    int32_t CheckIndex(DDataField& index);
    // 1056 for a line beyond the alarm list's length (or 0).
    virtual int32_t CheckListLineNo(DDataField& line);
    virtual void SetDefaults(DBase& object);
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Stores every value of the record.
    virtual int32_t Read(TransferMessage& message, DBase& object);
    // The oldest generation's preview: a banner of letters "A".
    void Paint(DBase& object) override;
    // 1 to 3 travel as 32, 64 and 96, everything else as 0; back the same way.
    virtual int32_t EncodeIndex(uint32_t index);
    virtual uint32_t DecodeIndex(int64_t code);

protected:
    bool IsRecordBuilt() const override { return true; }
    virtual uint32_t MostPositions() const { return 40; }
    virtual uint32_t HighestIndex() const { return 3; }
};

class TOGrAlarmBanner_Q700 : public TOGrAlarmBanner {
public:
    using TOGrAlarmBanner::TOGrAlarmBanner;

    int32_t GetCompiledSize(DBase& object) override;
    bool IsGroupNameSupported(DDataField&) override { return true; }
    bool IsFrameSupported(DDataField&) override { return true; }
    bool IsBgColorSupported(DDataField&) override;
    // Empty, or the exact name of one of the project's groups (1065) without control
    // characters or blanks (1043).
    int32_t CheckGroupName(DDataField& name) override;
    // The terminal's frame check (1036).
    int32_t CheckFrame(DDataField& frame) override;
    // The terminal's colour check (1034).
    int32_t CheckBgColor(DDataField& color) override;
    // 1056 only where the alarm list has no lines.
    int32_t CheckListLineNo(DDataField& line) override;
    // The root's, a raised frame, background 15, no group, the model's font of index 1, at
    // (0, 0), and 30 positions on a display narrower than 601 pixels, else 70.
    void SetDefaults(DBase& object) override;
    int32_t Write(TransferMessage& message, DBase& object) override;
    // The defaults first; an empty field keeps them (the index is always taken).
    int32_t Read(TransferMessage& message, DBase& object) override;
    // The index shifted by 4 bits, and back.
    int32_t EncodeIndex(uint32_t index) override;
    uint32_t DecodeIndex(int64_t code) override;
    // The banner's frame, then a letter A in each of its positions, in white on a black
    // background and in black on any other.
    void Paint(DBase& object) override;

protected:
    uint32_t MostPositions() const override { return 62; }
    uint32_t HighestIndex() const override { return 8; }
    // The record's layout: the Q300 line sends no background and the active-only flag
    // before the resizable-font block.
    virtual bool IsMonochromeLine() const { return false; }
};

class TOGrAlarmBanner_Q300 : public TOGrAlarmBanner_Q700 {
public:
    using TOGrAlarmBanner_Q700::TOGrAlarmBanner_Q700;

    // The Q700 defaults without a frame.
    void SetDefaults(DBase& object) override;
    // The Q700 preview in the two-colour set, without a background colour.
    void Paint(DBase& object) override;

protected:
    uint32_t MostPositions() const override { return 48; }
    bool IsMonochromeLine() const override { return true; }
};

class TOGrAlarmBanner_Q700_600 : public TOGrAlarmBanner_Q700 {
public:
    using TOGrAlarmBanner_Q700::TOGrAlarmBanner_Q700;

    bool IsShowRepeatCountSupported(DDataField&) override { return true; }
    bool IsShowActiveOnlySupported(DDataField&) override { return true; }
};

class TOGrAlarmBanner_Q900 : public TOGrAlarmBanner_Q700 {
public:
    using TOGrAlarmBanner_Q700::TOGrAlarmBanner_Q700;

protected:
    uint32_t MostPositions() const override { return 101; }
};

class TOGrAlarmBanner_Q300_500 : public TOGrAlarmBanner_Q300 {
public:
    using TOGrAlarmBanner_Q300::TOGrAlarmBanner_Q300;

    bool IsShowActiveOnlySupported(DDataField&) override { return true; }
};

class TOGrAlarmBanner_Q700_620 : public TOGrAlarmBanner_Q700_600 {
public:
    using TOGrAlarmBanner_Q700_600::TOGrAlarmBanner_Q700_600;

    bool IsSortDescendingSupported(DDataField&) override { return true; }
};

class TOGrAlarmBanner_Q900_600 : public TOGrAlarmBanner_Q900 {
public:
    using TOGrAlarmBanner_Q900::TOGrAlarmBanner_Q900;

    bool IsShowRepeatCountSupported(DDataField&) override { return true; }
    bool IsShowActiveOnlySupported(DDataField&) override { return true; }
};

class TOGrAlarmBanner_Q300_600 : public TOGrAlarmBanner_Q300_500 {
public:
    using TOGrAlarmBanner_Q300_500::TOGrAlarmBanner_Q300_500;

    bool IsShowRepeatCountSupported(DDataField&) override { return true; }
};

class TOGrAlarmBanner_Q900_620 : public TOGrAlarmBanner_Q900_600 {
public:
    using TOGrAlarmBanner_Q900_600::TOGrAlarmBanner_Q900_600;

    bool IsSortDescendingSupported(DDataField&) override { return true; }
};

class TOGrAlarmBanner_Q300_620 : public TOGrAlarmBanner_Q300_600 {
public:
    using TOGrAlarmBanner_Q300_600::TOGrAlarmBanner_Q300_600;

    bool IsSortDescendingSupported(DDataField&) override { return true; }
};

} // namespace td
