#pragma once
// The project's text library: its tables in ascending number order. Built-in system
// language tables (1100-1199) are left out of its compiled size. When receiving, the
// library keeps the table the terminal's messages are filling.

#include "core/DContainer.h"

namespace td {

class DTextLibraryTable;

class DTextLibrary : public DContainer {
public:
    static constexpr int32_t kTypeId = 105;
    // Transfer status of the text library step, and of a table that could not be received.
    static constexpr int32_t kStatusTextLibrary = 18;
    static constexpr int32_t kStatusReceiveFailed = 41;

    DTextLibraryTable* GetTableAt(int32_t position);
    int32_t GetTableIndex(uint32_t number);
    DTextLibraryTable* FindTable(uint32_t number);
    // The table with the given table's number; a copy of it inserted in number order when
    // there is none. Null when it cannot be inserted.
    DTextLibraryTable* GetOrCreateTable(const DTextLibraryTable& table);
    DTextLibraryTable* CopyIntoTableAt(int32_t position, const DTextLibraryTable& table);
    bool RemoveTableAt(int32_t position);
    void RemoveBuiltInTables();

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTextLibrary>(); }
    bool CanContain(int32_t typeId) const override;
    bool RemoveAll() override;
    void CopyFrom(const DBase& other) override;
    // Table by table by number, fields then texts; built-in tables other than 1100 are
    // never sent and are left out.
    bool IsEqualTo(const DBase& other) const override;
    void ComputeSize() override;
    int32_t GetSize() const override;
    bool Compile(TransferMessage& message) override;
    // One received "TL" message: a first message (sequence 0) starts a table, the others
    // continue it. A table whose name cannot be read is left out with its messages,
    // counted as skipped; a table or text that cannot be stored sets status 41.
    bool CheckCompile(TransferMessage& message) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    DTextLibraryTable* m_receiving = nullptr;
};

void RegisterTextLibraryTypes();

} // namespace td
