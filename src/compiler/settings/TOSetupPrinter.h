#pragma once
// The TOSetupPrinter converter family: which printer settings a terminal generation
// offers, their checks and defaults, and the codes of the settings record for each
// choice. The family sends nothing itself: the settings record carries the printer
// values. Each version derives from the one it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DEnumerated;
class DSetupPrinter;
class DUnsigned;

class TOSetupPrinter : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // Handshake, new line and page length in every version; the rest as the version says.
    virtual bool IsIOPrinterDisableSupported(DDataField&) { return false; }
    virtual bool IsScreenDumpSupported(DDataField&) { return false; }
    virtual bool IsPaperTypeSupported(DDataField&) { return false; }
    virtual bool IsPrinterPortSupported(DDataField&) { return false; }
    virtual bool IsPrinterTypeSupported(DDataField&) { return false; }
    virtual bool IsTextOrientationSupported(DDataField&) { return false; }
    virtual bool IsGrOrientationSupported(DDataField&) { return false; }
    virtual bool IsGrSizeSupported(DDataField&) { return false; }
    virtual bool IsPageLengthSupported(DDataField&) { return true; }
    virtual bool IsNewLineSupported(DDataField&) { return true; }
    virtual bool IsHandshakeSupported(DDataField&) { return true; }
    // New line, handshake and page length; then graphic size, graphic orientation and
    // the disable signal, each when supported: the first non-zero code with its field
    // (1001 ends the walk too).
    virtual int32_t CheckAll(DSetupPrinter& printer, DDataField** field);
    // Empty, or a bit signal the driver accepts.
    virtual int32_t CheckIOPrinterDisable(DIOValue& io) { return CheckBitSignal(io); }
    // The choices the version does not offer answer 1001.
    virtual int32_t CheckScreenDump(DEnumerated&) { return kValidationOk; }
    virtual int32_t CheckPaperType(DEnumerated&) { return kValidationOk; }
    virtual int32_t CheckPrinterPort(DEnumerated&) { return kValidationOk; }
    virtual int32_t CheckPrinterType(DEnumerated&) { return kValidationOk; }
    virtual int32_t CheckTextOrientation(DEnumerated&) { return kValidationOk; }
    virtual int32_t CheckGrOrientation(DEnumerated&) { return kValidationOk; }
    virtual int32_t CheckGrSize(DEnumerated&) { return kValidationOk; }
    // Below 1000 lines, else 1004.
    virtual int32_t CheckPageLength(DUnsigned& length);
    // 0 to 3, else 1005.
    virtual int32_t CheckNewLine(DEnumerated& newLine);
    // 1 or 2, else 1005.
    virtual int32_t CheckHandshake(DEnumerated& handshake);
    // "CR/LF", 60 lines, "XON/XOFF".
    virtual void SetDefaults(DSetupPrinter& printer);
    // Nothing travels: 1 for printer settings, 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override { return WritePrinter(message, object); }
    int32_t ReadFields(TransferMessage& message, DBase& object) override { return ReadPrinter(message, object); }
    virtual int32_t WritePrinter(TransferMessage& message, DBase& object);
    virtual int32_t ReadPrinter(TransferMessage& message, DBase& object);

    // The codes of the settings record. A choice the version does not carry is 0, and its
    // code changes nothing (answer 0).
    virtual int32_t ScreenDumpToCode(DEnumerated&) { return 0; }
    virtual int32_t PaperTypeToCode(DEnumerated&) { return 0; }
    virtual int32_t PrinterPortToCode(DEnumerated&) { return 0; }
    virtual int32_t PrinterTypeToCode(DEnumerated&) { return 0; }
    virtual int32_t TextOrientationToCode(DEnumerated&) { return 0; }
    // "Single" 0, "Quadrouple" 2, anything else 1.
    virtual int32_t GrSizeToCode(DEnumerated& size);
    // "XON/XOFF" 0, anything else 1.
    virtual int32_t HandshakeToCode(DEnumerated& handshake);
    // 1 to 3 as such, anything else 0.
    virtual int32_t NewLineToCode(DEnumerated& newLine);
    virtual int32_t ScreenDumpFromCode(int32_t, DEnumerated&) { return 0; }
    virtual int32_t PaperTypeFromCode(int32_t, DEnumerated&) { return 0; }
    virtual int32_t PrinterPortFromCode(int32_t, DEnumerated&) { return 0; }
    virtual int32_t PrinterTypeFromCode(int32_t, DEnumerated&) { return 0; }
    virtual int32_t TextOrientationFromCode(int32_t, DEnumerated&) { return 0; }
    // These three set the field and answer its new value.
    // 0 "Single", 2 "Quadrouple", anything else "Double".
    virtual int32_t GrSizeFromCode(int32_t code, DEnumerated& size);
    // 0 "XON/XOFF", anything else "RTS/CTS".
    virtual int32_t HandshakeFromCode(int32_t code, DEnumerated& handshake);
    // 1 to 3 as such, anything else "CR/LF".
    virtual int32_t NewLineFromCode(int32_t code, DEnumerated& newLine);

protected:
    bool IsRecordBuilt() const override { return true; }
};

// The TAVIRO 20 generation adds the disable signal.
class TOSetupPrinter_TAVIRO20 : public TOSetupPrinter {
public:
    using TOSetupPrinter::TOSetupPrinter;
    bool IsIOPrinterDisableSupported(DDataField&) override { return true; }
};

// Graphic size and orientation, and the text orientation's codes.
class TOSetupPrinter_90_11 : public TOSetupPrinter {
public:
    using TOSetupPrinter::TOSetupPrinter;
    bool IsGrOrientationSupported(DDataField&) override { return true; }
    bool IsGrSizeSupported(DDataField&) override { return true; }
    // 1, 2 or 4, else 1005.
    int32_t CheckGrSize(DEnumerated& size) override;
    // 1 or 2, else 1005.
    int32_t CheckGrOrientation(DEnumerated& orientation) override;
    // Then "Double" and "Portrait".
    void SetDefaults(DSetupPrinter& printer) override;
    // "LandScape" 1, anything else 0; back: 1 "LandScape", anything else "Portrait" (1).
    int32_t TextOrientationToCode(DEnumerated& orientation) override;
    int32_t TextOrientationFromCode(int32_t code, DEnumerated& orientation) override;
};

// The TAVIRO 30 generation adds the disable signal.
class TOSetupPrinter_TAVIRO30 : public TOSetupPrinter_90_11 {
public:
    using TOSetupPrinter_90_11::TOSetupPrinter_90_11;
    bool IsIOPrinterDisableSupported(DDataField&) override { return true; }
};

// The page printer: printer type, port, paper, text orientation and screen dump, no
// graphic size. Values outside these choices' tables answer 1001 (valid).
class TOSetupPrinter_Q900 : public TOSetupPrinter_90_11 {
public:
    using TOSetupPrinter_90_11::TOSetupPrinter_90_11;
    bool IsGrSizeSupported(DDataField&) override { return false; }
    bool IsTextOrientationSupported(DDataField&) override { return true; }
    bool IsPrinterTypeSupported(DDataField&) override { return true; }
    bool IsPrinterPortSupported(DDataField&) override { return true; }
    bool IsPaperTypeSupported(DDataField&) override { return true; }
    bool IsScreenDumpSupported(DDataField&) override { return true; }
    // Then, when those passed: printer type, port, paper, graphic orientation, text
    // orientation and screen dump.
    int32_t CheckAll(DSetupPrinter& printer, DDataField** field) override;
    int32_t CheckTextOrientation(DEnumerated& orientation) override;
    // "HP PLC 5" needs the parallel-port card: 1005 when the model's expansion ports
    // refuse it.
    int32_t CheckPrinterType(DEnumerated& type) override;
    int32_t CheckPrinterPort(DEnumerated& port) override;
    int32_t CheckPaperType(DEnumerated& paper) override;
    int32_t CheckScreenDump(DEnumerated& screenDump) override;
    // Then standard text on the first port, A4, landscape graphics, portrait text and a
    // normal screen dump.
    void SetDefaults(DSetupPrinter& printer) override;
    int32_t ScreenDumpToCode(DEnumerated& screenDump) override;
    int32_t PaperTypeToCode(DEnumerated& paper) override;
    int32_t PrinterPortToCode(DEnumerated& port) override;
    int32_t PrinterTypeToCode(DEnumerated& type) override;
    int32_t ScreenDumpFromCode(int32_t code, DEnumerated& screenDump) override;
    int32_t PaperTypeFromCode(int32_t code, DEnumerated& paper) override;
    int32_t PrinterPortFromCode(int32_t code, DEnumerated& port) override;
    int32_t PrinterTypeFromCode(int32_t code, DEnumerated& type) override;
};

// Adds the disable signal.
class TOSetupPrinter_TAVIRO70 : public TOSetupPrinter_Q900 {
public:
    using TOSetupPrinter_Q900::TOSetupPrinter_Q900;
    bool IsIOPrinterDisableSupported(DDataField&) override { return true; }
};

// Adds the graphic size again: single size, portrait graphics.
class TOSetupPrinter_Q700_400 : public TOSetupPrinter_TAVIRO70 {
public:
    using TOSetupPrinter_TAVIRO70::TOSetupPrinter_TAVIRO70;
    bool IsGrSizeSupported(DDataField&) override { return true; }
    void SetDefaults(DSetupPrinter& printer) override;
};

} // namespace td
