#pragma once
// The common part of the three function ports of older terminal models (controller,
// printer/transparent/no-protocol and network port): the physical port and its serial
// line. All five fields ask the controller-port converter whether they are supported and
// which values they accept, in each of the three ports. A terminal change leaves them.

#include "core/fields/DFBaudrate.h"
#include "core/fields/DFParity.h"
#include "setup/DSetupObject.h"

namespace td {

class DCommPort : public DSetupObject {
public:
    enum PortValue : int32_t { PortNone = 1, PortRS232 = 2, PortRS422 = 3 };

    class PortField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Port"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 3; }
        bool IsSupported() const override;
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = PortNone;
    };
    class BaudrateField : public DFBaudrate {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class ParityField : public DFParity {
    public:
        bool IsSupported() const override;
        bool IsValueAllowed(int32_t value) const override;
    };
    class StopbitField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "StopBits"; }
    };
    class DatabitField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "DataBits"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    void Init() override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;

    PortField port;
    BaudrateField baudrate;
    ParityField parity;
    StopbitField stopBits;
    DatabitField dataBits;

protected:
    DCommPort();
    // Same type, the common fields, then (when those are equal or every difference is
    // wanted) the class's own fields; a difference is entered as a verify point.
    bool IsEqualWithOwnFields(const DBase& other, FieldEnumerator own) const;
    // The lines of the port (when withPort), the baud rate, data bits, stop bits and
    // parity; false as soon as printing is to stop.
    bool PrintCommonLines(PrintContext& page, bool withPort);
    // The five fields' defaults.
    void SetCommonDefaults();
};

} // namespace td
