#pragma once
// The printer attached to the terminal: handshake, line end, page length, size and
// orientation of graphics, text orientation, printer type, port, paper, screen-dump
// colours and a signal that disables printing. The model's printer converter decides
// which fields exist and which values are valid; models without one do not support the
// record. The printer type, port, paper and screen dump start at 0, no row of their
// tables, until a converter's defaults set them.

#include "compiler/settings/TOSetupPrinter.h"
#include "core/fields/DIOValue.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupPrinter : public SetupRecord<DSetupPrinter, TOSetupPrinter> {
public:
    static constexpr int32_t kTypeId = 83;

    // A choice of the printer settings: its keyword, value table and constructed value;
    // the converter answers its support and checks its values.
#define TD_PRINTER_CHOICE(Name, Keyword, Initial)                                                                      \
    class Name : public DEnumerated {                                                                                  \
    public:                                                                                                            \
        const char* GetKeyword() const override { return Keyword; }                                                    \
        bool IsSupported() const override;                                                                             \
        int32_t& GetValueStorage() override { return m_value; }                                                        \
        EnumArray& GetEnumArray() const override;                                                                      \
        int GetEnumCount() const override;                                                                             \
        bool IsValueAllowed(int32_t value) const override;                                                             \
                                                                                                                       \
    private:                                                                                                           \
        int32_t m_value = Initial;                                                                                     \
    };
    TD_PRINTER_CHOICE(HandshakeField, "Handshake", 2)
    TD_PRINTER_CHOICE(NewLineField, "NewLine", 0)
    TD_PRINTER_CHOICE(GrSizeField, "GrSize", 1)
    TD_PRINTER_CHOICE(GrOrientationField, "GrOrientation", 2)
    TD_PRINTER_CHOICE(TextOrientationField, "TextOrientation", 1)
    TD_PRINTER_CHOICE(PrinterTypeField, "PrinterType", 0)
    TD_PRINTER_CHOICE(PrinterPortField, "PrinterPort", 0)
    TD_PRINTER_CHOICE(PaperTypeField, "PaperType", 0)
    TD_PRINTER_CHOICE(ScreenDumpField, "ScreenDump", 0)
#undef TD_PRINTER_CHOICE

    // Lines per page; the converter's check replaces the range test.
    class PageLengthField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "PageLength"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class IOPrinterDisableField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOPrinterDisable"; }
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
    };

    DSetupPrinter();
    // The fields in the order of the project file.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The generic field list.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    HandshakeField handshake;
    NewLineField newLine;
    PageLengthField pageLength;
    GrSizeField grSize;
    GrOrientationField grOrientation;
    TextOrientationField textOrientation;
    PrinterTypeField printerType;
    PrinterPortField printerPort;
    PaperTypeField paperType;
    ScreenDumpField screenDump;
    IOPrinterDisableField ioPrinterDisable;
};

} // namespace td
