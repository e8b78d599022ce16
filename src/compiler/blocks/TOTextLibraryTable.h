#pragma once
// The TOTextLibraryTable converter family: one text library table as its own run of "TL"
// messages. Only the first message carries the table's header; a text is never split
// between messages. The version classes differ in the largest language table and in
// whether tables may be Unicode.

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DTextLibraryTable;

class TOTextLibraryTable : public TObject {
public:
    using TObject::TObject;

    // A message that cannot carry a text of a table, or was not acknowledged.
    static constexpr int32_t kStatusNotAcknowledged = 38;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "??"; }
    bool IsFieldSupported(DDataField& field) override;

    virtual int32_t CheckAll(DTextLibraryTable& table, DDataField** field);
    virtual int32_t CheckDescr(DDataField& field, DTextLibraryTable& table);
    virtual int32_t CheckNo(DDataField& field, DTextLibraryTable& table);
    virtual void SetDefaults(DTextLibraryTable& table);
    virtual bool Write(TransferMessage& message, DTextLibraryTable& table);
    // withHead: the first message of a table, which starts with the table's header.
    // Texts are read up to the first one that cannot be read. False when the header has
    // no table name, or (status 41) when a text cannot be stored.
    virtual bool Read(TransferMessage& message, DTextLibraryTable& table, bool withHead);
    virtual int32_t GetMaxTextCount() { return 512; }
    virtual int32_t GetMaxDescrLength();
    virtual int32_t GetMaxLanguageTableSize() { return 16384; }
    virtual bool IsUniCodeSupported(DDataField&) { return SupportsUnicodeTables(); }
    virtual bool SupportsUnicodeTables() { return false; }

    // "LIB%04u" on a model with multi-language settings, else "LIB.%03u".
    std::string GetTableName(uint32_t number);

protected:
    bool IsRecordBuilt() const override { return true; }
    bool HasMultiLanguageSettings();

private:
    // Writes one piece with the cut-send-reopen rule; false when it cannot be sent.
    template <class Writer>
    bool writeMoved(TransferMessage& message, Writer write);
};

class TOTextLibraryTable_Q200 : public TOTextLibraryTable {
public:
    using TOTextLibraryTable::TOTextLibraryTable;
    int32_t GetMaxDescrLength() override;
};

class TOTextLibraryTable_Q3600 : public TOTextLibraryTable {
public:
    using TOTextLibraryTable::TOTextLibraryTable;
    int32_t GetMaxLanguageTableSize() override { return 65536; }
};

class TOTextLibraryTable_Q7900 : public TOTextLibraryTable {
public:
    using TOTextLibraryTable::TOTextLibraryTable;
    int32_t GetMaxLanguageTableSize() override { return 131072; }
};

class TOTextLibraryTable_Q3600_610 : public TOTextLibraryTable_Q3600 {
public:
    using TOTextLibraryTable_Q3600::TOTextLibraryTable_Q3600;
    bool SupportsUnicodeTables() override { return true; }
};

class TOTextLibraryTable_Q7900_610 : public TOTextLibraryTable_Q7900 {
public:
    using TOTextLibraryTable_Q7900::TOTextLibraryTable_Q7900;
    bool SupportsUnicodeTables() override { return true; }
};

} // namespace td
