#pragma once
// The electrical settings of one of the terminal's two built-in serial ports: the RS-232
// port (type 115) or the RS-422 port (type 116), one class for both, the type kept in the
// object. Each field asks the port-configuration converter of its owner's type. Two
// configurations are equal only when they serve the same port.

#include "core/fields/DFBaudrate.h"
#include "core/fields/DFParity.h"
#include "setup/DSetupObject.h"

#include <string>
#include <vector>

namespace td {

class DPortConfig : public DSetupObject {
public:
    static constexpr int32_t kRS232TypeId = 115;
    static constexpr int32_t kRS422TypeId = 116;

    enum ConnectionValue : int32_t { ConnectionRS232 = 1, ConnectionRS422 = 2, ConnectionRS485 = 3 };

    // A field that knows the configuration it belongs to.
    class OwnedField {
    public:
        explicit OwnedField(DPortConfig* owner) : m_owner(owner) {}
        DPortConfig* GetOwner() const { return m_owner; }

    private:
        DPortConfig* m_owner;
    };

    class BaudrateField : public DFBaudrate, public OwnedField {
    public:
        using OwnedField::OwnedField;
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class ParityField : public DFParity, public OwnedField {
    public:
        using OwnedField::OwnedField;
        bool IsSupported() const override;
    };
    class StopbitField : public DUnsigned, public OwnedField {
    public:
        using OwnedField::OwnedField;
        const char* GetKeyword() const override { return "StopBits"; }
    };
    class DatabitField : public DUnsigned, public OwnedField {
    public:
        using OwnedField::OwnedField;
        const char* GetKeyword() const override { return "DataBits"; }
        bool IsSupported() const override;
    };
    class ConnectionField : public DEnumerated, public OwnedField {
    public:
        using OwnedField::OwnedField;
        const char* GetKeyword() const override { return "Connection"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 3; }
        bool IsSupported() const override;
        // The converter's verdict on the value's display text.
        bool IsValueAllowed(int32_t value) const override;
        // The values the converter allows on this port, in table order, for a list to
        // offer.
        std::vector<int32_t> GetAllowedValues() const;

    private:
        int32_t m_value = ConnectionRS232;
    };

    explicit DPortConfig(int32_t typeId = kRS232TypeId);
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Re-initialises for controller 0 (none), 1 or 2: the line the controller's driver
    // proposes, made acceptable to the port.
    virtual void InitForController(int32_t controller);
    // " (baud rate, parity keyword, data bits, stop bits)".
    std::string GetSummaryText() const;

    int32_t GetTypeId() const override { return m_typeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DPortConfig>(m_typeId); }
    bool IsSupportedByTerminal() const override;
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool Check(DBase* context) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    BaudrateField baudrate {this};
    ParityField parity {this};
    StopbitField stopBits {this};
    DatabitField dataBits {this};
    ConnectionField connection {this};

private:
    int32_t m_typeId;
};

void RegisterPortConfigTypes();

} // namespace td
