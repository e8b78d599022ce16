#pragma once
// The TOTxLibText converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. A library text shows the text of a message library whose index is the
// value of a word signal; the later versions limit the indices the operator may choose.
// Every version writes the record of the later terminals: the place first, a tolerant
// reader and a size of what differs from a new object.

#include "compiler/blocks/TOTxObject.h"
#include "compiler/settings/TOSetupObject.h"

namespace td {

class DDataField;
class DTxLibText;

class TOTxLibText : public TOTxObject {
public:
    using TOTxObject::TOTxObject;

    const char* GetTypeCode() override { return "XT"; }
    int32_t GetCompiledSize(DBase& object) override;

    virtual bool IsEndIndexSupported(DDataField&) { return false; }
    virtual bool IsStartIndexSupported(DDataField&) { return false; }
    virtual bool IsPositionsSupported(DDataField&) { return true; }
    virtual bool IsNoSupported(DDataField&) { return true; }
    virtual bool IsIOSupported(DDataField&) { return true; }
    // The first failing check of the supported fields and its field (IO, library number,
    // positions, security level, start and end index); then an end index below the start
    // gives 1006 and a range of 64 or more indices 1002, both on the start index.
    virtual int32_t CheckAll(DTxLibText& text, DDataField** failing);
    // Below 65536: 0; else 1004.
    virtual int32_t CheckEndIndex(DDataField& index);
    virtual int32_t CheckStartIndex(DDataField& index);
    // Beyond the version's limit 1002; 0 while the system signals offer the library index
    // and it is set 1073.
    virtual int32_t CheckPositions(DDataField& positions);
    // 1062 for a number the project's text library has no table of; without a text
    // library every number passes.
    virtual int32_t CheckNo(DDataField& number);
    // The rules the graphic messages share: an index below 65536 passes, else 1004; an
    // end index below the start gives 1006, 64 or more indices 1002; positions beyond the
    // limit 1002, 0 with the library index signal set 1073; a library number the project's
    // text library has no table of 1062.
    static int32_t CheckIndexValue(DDataField& index);
    static int32_t CheckIndexRange(uint32_t start, uint32_t end);
    static int32_t CheckPositionsValue(DDataField& positions, int64_t limit);
    static int32_t CheckLibraryNumber(DDataField& number);
    // No signal, library 0, positions 0; the security level and the indices stay.
    virtual void SetDefaults(DTxLibText& text);
    // Place, signal, type, library number, positions, then the security level and the
    // indices where the version offers them.
    int32_t Write(TransferMessage& message, DBase& object, int32_t row, int32_t column) override;
    // Succeeds when the place was sent; empty fields keep the defaults.
    int32_t Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column) override;

protected:
    bool IsRecordBuilt() const override { return true; }
    // The most positions: 150 on a model with multi-language settings, else 40.
    virtual int64_t GetPositionsLimit();
};

// At most the display's text columns.
class TOTxLibText_Q200 : public TOTxLibText {
public:
    using TOTxLibText::TOTxLibText;

protected:
    int64_t GetPositionsLimit() override { return GetDisplayColumns(); }
};

// The start and end index where the model has no touch keys.
class TOTxLibText_Q700_400 : public TOTxLibText_Q200 {
public:
    using TOTxLibText_Q200::TOTxLibText_Q200;

    bool IsEndIndexSupported(DDataField&) override;
    bool IsStartIndexSupported(DDataField&) override;
};

class TOTxLibText_Q300_400 : public TOTxLibText_Q700_400 {
public:
    using TOTxLibText_Q700_400::TOTxLibText_Q700_400;

    bool IsSecurityLevelSupported(DDataField&) override { return true; }
};

} // namespace td
