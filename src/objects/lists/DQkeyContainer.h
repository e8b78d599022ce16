#pragma once
// The expansion keyboards of a project (member 25 of the terminal settings) in list
// order. The keyboard dialog works on them by station number: the first keyboard with
// the number. The list builds the KE message of every keyboard and reads it back.

#include "core/DContainer.h"

namespace td {

class DQkey;

class DQkeyContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 14;

    // The first keyboard with that station, or null.
    DQkey* FindByStation(int32_t station);
    // A new copy of source at the end; null when it cannot be appended.
    DQkey* AppendCopy(const DQkey& source);
    // The keyboard with that station takes source's values; null when there is none.
    DQkey* SetByStation(int32_t station, const DQkey& source);
    // A new copy of source before the keyboard with that station, or at the end when there
    // is none; null when it cannot be inserted.
    DQkey* InsertCopyBefore(int32_t station, const DQkey& source);
    // Removes and deletes the keyboard with that station; false when there is none.
    bool DeleteByStation(int32_t station);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DQkeyContainer>(); }
    bool CanContain(int32_t typeId) const override;
    void CopyFrom(const DBase& other) override { CopyContentsFrom(other); }
    // Every keyboard's header, keys and LEDs (status 31); a keyboard that fails does not
    // stop the others, the answer is then false. False without a converter for a list
    // that is not empty.
    bool Compile(TransferMessage& message) override;
    // One received KE frame: sequence 0 a new keyboard's header, 1 its keys, 2 its LEDs.
    // A header that cannot be read leaves its keyboard out (counted as skipped) and the
    // keys and LEDs without a keyboard read before them are passed over: false. Status 41
    // when a keyboard cannot be added.
    bool CheckCompile(TransferMessage& message) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext&, const PrintRange&) override { return true; }
    // The edition's keyboard network heading, every keyboard, then every keyboard's text
    // strips.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    // The keyboard an upload reads keys and LEDs into: the one whose header came last.
    DQkey* m_current = nullptr;
};

// Fills the type registry's factories of expansion keyboards and their list.
void RegisterQkeyTypes();

} // namespace td
