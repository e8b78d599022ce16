#pragma once
// A list of function key definitions, kept in ascending key number with at most one key
// per number: the project's global keys, a block's local keys or an expansion keyboard's
// keys. It builds the FK and EK messages and reads them back.

#include "core/DContainer.h"

namespace td {

class DKey;

class DKeyContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 22;

    // The key of that number, or null (the search stops at the first larger number).
    DKey* FindKey(int32_t keyNo);
    // The key of that number, inserted in number order when there is none; null when it
    // cannot be inserted.
    DKey* GetKey(int32_t keyNo);
    // Removes and deletes the key of that number; true when there was one.
    bool DeleteKey(int32_t keyNo);
    // target becomes a copy of the stored key, or of a default key with that number.
    void GetKeyCopy(int32_t keyNo, DKey& target);
    // An empty definition deletes the key of that number (true also when there was none);
    // any other is copied into the stored or a new key under that number.
    bool StoreKey(int32_t keyNo, const DKey& key);
    // Every function key number of the current terminal keeps a key that defines
    // something; any other number gets the model's default key for it, or no key when that
    // default defines nothing. Nothing without a terminal with function keys.
    void StoreModelDefaultKeys();
    // True when the list belongs to a graphic, system or text block.
    bool IsInBlock() const;
    // Reads key records until the message holds no more; every key that is not empty is
    // stored; a refused record leaves its key out. False, status 41, when a key cannot be
    // stored.
    bool ReadKeysFromMessage(TransferMessage& message);
    // One key record for every number of the expansion keyboard key range, then sends and
    // re-opens the message.
    virtual bool CompileQkeyKeys(TransferMessage& message);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DKeyContainer>(); }
    bool CanContain(int32_t typeId) const override;
    bool Check(DBase* context) override;
    // The FK message of the function key range and the EK messages of the second range.
    bool Compile(TransferMessage& message) override;
    bool CheckCompile(TransferMessage& message) override;
    // Removes the keys the new model refuses; true when a key was (or, without apply,
    // would be) removed.
    bool OnTerminalChange(bool apply) override;
    void GetTypeDisplayName(std::string& name) const override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // The project's and a keyboard's list under the heading "FUNCTION KEYS" with a column
    // line; a block's list prints its keys alone.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    // The records of the numbers first to last, stored or default keys, sent after every
    // group of groupSize records (0: once at the end).
    bool compileRange(TransferMessage& message, int32_t first, int32_t last, int32_t groupSize, bool reopen);
};

// Fills the type registry's factories of keys and key lists.
void RegisterKeyTypes();

} // namespace td
