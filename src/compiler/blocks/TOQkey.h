#pragma once
// The TOQkey converter: the expansion keyboards of a project, each with 16 keys, 16 LEDs
// and a station number. It writes and reads a keyboard's header record of the KE message,
// checks and defaults a keyboard, gives its size, and lends the keyboards' keys and LEDs
// the key and LED converters on models that have none of their own. Every model with
// expansion keyboards uses this one class.

#include "compiler/TObject.h"

#include <memory>

namespace td {

class DDataField;
class DIOValue;
class DQkey;
class TOKey;
class TOLED;
class TerminalPainter;

class TOQkey : public TObject {
public:
    explicit TOQkey(Terminal* terminal);
    ~TOQkey() override;

    // The header record; see WriteRecord and ReadRecord.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // 2 K + 7 + keys (K + 8) + LEDs K with K the model's IO reference size, plus the model's
    // record parts D and E.
    int32_t GetCompiledSize(DBase& object) override;

    // The first failing code of the keyboard's check and its field (null when it passes).
    virtual int32_t CheckAll(DQkey& keyboard, DDataField** failing);
    virtual int32_t CheckIODim(DIOValue& io);
    virtual int32_t CheckIOEnable(DIOValue& io);
    virtual void SetDefaults(DQkey& keyboard);
    // Sequence 0, the header fields, sent and re-opened; then the keys (sequence 1) and
    // the LEDs (sequence 2). A header that does not fit sends nothing of the keyboard:
    // 0 with status 38.
    virtual int32_t WriteRecord(TransferMessage& message, DQkey& keyboard);
    // A received header: the keyboard's defaults, then each field that arrived with a
    // value; a number outside 0 to 65535 leaves its field at the default. 0, nothing
    // changed, when the header has no station field.
    virtual int32_t ReadRecord(TransferMessage& message, DQkey& keyboard);
    // A valid address of a digital signal; an empty address is valid.
    int32_t CheckBitIO(DIOValue& io);

    // The expansion keyboard's front painter, made on first use and owned by the
    // converter; null when it cannot be made.
    TerminalPainter* GetQkeyPainter();
    // The key and LED converters lent to the keyboards' keys and LEDs, created once.
    TOKey* GetTOKeyForCurrentTerminal();
    TOLED* GetTOLEDForCurrentTerminal();
    int32_t GetFirstKeyNo() const { return m_firstKeyNo; }
    int32_t GetKeyCount() const { return m_keyCount; }
    int32_t GetLastKeyNo() const { return m_firstKeyNo + m_keyCount - 1; }
    int32_t GetLEDCount() const { return m_ledCount; }

protected:
    bool IsRecordBuilt() const override { return true; }

private:
    std::unique_ptr<TOKey> m_keyConverter;
    std::unique_ptr<TOLED> m_ledConverter;
    std::unique_ptr<TerminalPainter> m_painter;
    int32_t m_firstKeyNo = 1;
    int32_t m_keyCount = 16;
    int32_t m_ledCount = 16;
};

// The expansion keyboard converter of the current terminal; null when the model has none.
TOQkey* GetTOQkeyForCurrentTerminal();

// The key numbers of the current model's expansion keyboards: first and count (0 when
// the model has none).
struct QkeyKeyRange {
    int32_t firstKeyNo = 0;
    int32_t keyCount = 0;
};
QkeyKeyRange GetQkeyKeyRange();
// The number of LEDs of one expansion keyboard; 0 when the model has no keyboards.
int32_t GetQkeyLEDCount();

} // namespace td
