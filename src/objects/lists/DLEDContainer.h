#pragma once
// A list of LED definitions in ascending LED number with at most one LED per number: the
// terminal's own LEDs (the project's list) or an expansion keyboard's. It builds the LD
// message and reads it back.

#include "core/DContainer.h"

namespace td {

class DLED;

class DLEDContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 23;

    // The LED of that number, or null (the search stops at the first larger number).
    DLED* FindLED(int32_t ledNo);
    // The LED of that number, inserted in number order when there is none; null when it
    // cannot be inserted.
    DLED* GetLED(int32_t ledNo);
    // target becomes a copy of the stored LED, or of a new LED with that number.
    void GetLEDCopy(int32_t ledNo, DLED& target);
    // An LED without a signal deletes the stored one (true also when there was none); any
    // other is copied into the stored or a new LED under that number.
    bool StoreLED(int32_t ledNo, const DLED& led);
    // Removes and deletes the first LED of that number, searching the whole list.
    bool DeleteLED(int32_t ledNo);
    // The records of an expansion keyboard's LEDs into its message, then sends and
    // re-opens it.
    virtual bool CompileQkeyLEDs(TransferMessage& message);
    // The project's step of a terminal change after the list adapted itself: removes the
    // LEDs numbered above the new model's LED count (a model without LEDs has none). True
    // when an LED was removed.
    bool RemoveLEDsAboveModelCount();

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DLEDContainer>(); }
    bool CanContain(int32_t typeId) const override;
    // The LD message: one record for every LED of the model.
    bool Compile(TransferMessage& message) override;
    // Stores every received LED with a signal; an LED with a number outside the model's LEDs
    // is left out, counted as skipped. Status 41 and false when an LED cannot be stored.
    bool CheckCompile(TransferMessage& message) override;
    // Removes the LEDs the new model cannot drive; true when one was (or, without apply,
    // would be) removed or adapted.
    bool OnTerminalChange(bool apply) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // The list under the heading "LED'S" with a column line.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    bool compileRecords(TransferMessage& message, int32_t count);
    bool isOnKeyboard() const;
};

// Fills the type registry's factories of LEDs and LED lists.
void RegisterLEDTypes();

} // namespace td
