#pragma once
// One expansion keyboard on the keyboard network: its station number, settings and
// signals, and the lists it owns: its function keys, its LEDs and its text strips. What a
// model allows is its expansion keyboard converter's matter (compiler/blocks/TOQkey.h).

#include "core/fields/DIOValue.h"
#include "core/fields/SharedFields.h"
#include "setup/DSetupObject.h"

#include <memory>

namespace td {

class DKeyContainer;
class DLEDContainer;
class DTextStripContainer;
class TerminalPainter;

class DQkey : public DSetupObject {
public:
    static constexpr int32_t kTypeId = 13;

    class StationField : public SharedStationField {};
    class LEDAckField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "LEDAck"; }
    };
    class IOEnableField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOEnable"; }
        bool IsValidText(std::string_view text) const override;
    };
    class IODimField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IODim"; }
        bool IsValidText(std::string_view text) const override;
    };
    class NumFKeysField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "NumFKeys"; }
    };
    class NumLEDsField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "NumLEDs"; }
    };

    // The fields and three new empty lists, then the converter's defaults.
    DQkey();
    // The same, then the values and lists of other.
    DQkey(const DQkey& other);
    DQkey& operator=(const DQkey&) = delete;
    ~DQkey() override;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    DKeyContainer& GetKeys() const { return *m_keys; }
    DLEDContainer& GetLEDs() const { return *m_leds; }
    DTextStripContainer& GetTextStrips() const { return *m_strips; }
    // Base part, fields and the three lists of other, then the compiled size.
    void Assign(const DQkey& other);
    // The expansion keyboard front of the current model, linked to this keyboard; the
    // given painter on a model without expansion keyboards.
    TerminalPainter* GetKeyboardPainter(TerminalPainter* painter);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DQkey>(); }
    // The base part, then new empty lists and the converter's defaults.
    void Init() override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportText(TextArchive& archive) const override;
    bool ExportFields(TextArchive& archive) const override;
    // The fields, then the key, LED and text strip list subsections; others are skipped.
    bool ImportText(TextArchive& archive) override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsSupportedByTerminal() const override { return true; }
    // Passes without a converter; the lists are not part of it.
    bool Check(DBase* context) override;
    // The fields, then (while equal, or always in validate-all mode) the key, LED and text
    // strip lists.
    bool IsEqualTo(const DBase& other) const override;
    // The fields and all three lists adapt; true when any changed.
    bool OnTerminalChange(bool apply) override;
    bool ConvertIOToNewDriver() override;
    bool CollectIOReferences(CRefIOTable& table) override;
    // The edition's keyboard name and the station.
    void GetTypeDisplayName(std::string& name) const override;
    bool PrintStartsNewPage(PrintContext&, const PrintRange&) override { return false; }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    StationField station;
    LEDAckField ledAck;
    IOEnableField ioEnable;
    IODimField ioDim;
    NumFKeysField numFKeys;
    NumLEDsField numLEDs;

private:
    void createLists();

    std::unique_ptr<DKeyContainer> m_keys;
    std::unique_ptr<DLEDContainer> m_leds;
    std::unique_ptr<DTextStripContainer> m_strips;
};

// The station number of an expansion keyboard object; 0 for any other object.
int32_t GetQkeyStation(const DBase& keyboard);

} // namespace td
