#pragma once
// The project's symbol library: its symbols in insertion order. It finds symbols by name
// with the current terminal's case rule, adds copies under unique names, counts which
// symbols the project's objects use, sends the used ones to the terminal, receives
// symbols from it, and renames symbols whose names a terminal change made equal.

#include "core/DContainer.h"

#include <string>
#include <vector>

namespace td {

class DDataField;
class DSymbol;

class DSymbolContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 24;

    DSymbol* FindSymbol(const std::string& name) const;
    // Null when the terminal does not support long names or the library is empty.
    DSymbol* FindSymbolByLongName(const std::string& longName) const;
    DSymbol* GetAt(int32_t index) const;
    int32_t GetSymbolCount() const;
    // A copy of the symbol appended (or inserted before index); null when a symbol of
    // that name exists or it cannot be added.
    DSymbol* AddSymbol(const DSymbol& symbol);
    DSymbol* InsertSymbolAt(int32_t index, const DSymbol& symbol);
    // The index-th symbol takes a copy of the given one; null when there is none.
    DSymbol* ReplaceAt(int32_t index, const DSymbol& symbol);
    bool RemoveAt(int32_t index);
    bool Remove(DSymbol* symbol);
    // The display name of the built-in or library symbol of that name; empty when none.
    std::string GetSymbolDisplayName(const std::string& name) const;
    // The name of the built-in or library symbol given by name or long name.
    std::string GetSymbolName(const std::string& nameOrLongName) const;
    // Marks each symbol used or unused and answers the number of used symbols.
    int32_t CountUsedSymbols();
    // The symbol-name fields of the objects on the project's blocks (and, with owners,
    // their object once per field); sets the all-used mark when an analog property
    // selects symbols.
    void CollectSymbolReferences(std::vector<DDataField*>& names, std::vector<DBase*>* owners);
    bool AreAllSymbolsUsed() const { return m_allUsed; }

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSymbolContainer>(); }
    bool CanContain(int32_t typeId) const override;
    bool Check(DBase* context) override;
    bool IsEqualTo(const DBase& other) const override;
    // Sends the used symbols, each over as many messages as it needs.
    bool Compile(TransferMessage& message) override;
    // Receives one symbol, or a further package of the one received last. A symbol that
    // cannot be read is left out whole, counted as skipped, with its later packages.
    bool CheckCompile(TransferMessage& message) override;
    bool OnTerminalChange(bool apply) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // The section "GRAPHIC SYMBOLS" with its symbols.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    void renameFoldedDuplicates();

    bool m_allUsed = false;
    DSymbol* m_lastReceived = nullptr;
};

// Fills the type registry's factories of symbols and the symbol library.
void RegisterSymbolTypes();

} // namespace td
