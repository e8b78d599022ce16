#pragma once
// The TOPortSel converter family: which terminal functions a model offers and on which
// ports, the check of a whole port assignment, the defaults of a model, and the port
// codes of the assignment in the settings record.

#include "compiler/TObject.h"

namespace td {

class DEnumerated;
class DPortSel;

class TOPortSel : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;

    // Bit 0x1 of the model's port rule of the function on port 0.
    virtual bool IsFunctionSupported(int32_t function);
    // Always on a model with two controllers; else as the function.
    virtual bool IsTranspModeSupported();
    // The support question of a function's field.
    bool IsFieldSupported(int32_t function);
    // 0 when the port of the field may serve the function, else 1005.
    virtual int32_t CheckPort(int32_t function, DEnumerated& port);
    // The field checks in record order, then the controllers' conflicts (1059), then the
    // two TCP/IP connections on one port (1059): the code with its field.
    virtual int32_t CheckAll(DPortSel& selection, DDataField** field);
    virtual void SetDefaults(DPortSel& selection);

    // Printer, no-protocol mode, tools, controller 1, transparent mode (3 and 4 for the
    // ports of the two TCP/IP connections), then the TCP/IP connections and the modem where
    // supported; 0 as soon as a field does not fit.
    virtual int32_t WritePortSel(TransferMessage& message, DPortSel& selection);
    virtual int32_t WritePLC2(TransferMessage& message, DPortSel& selection);
    virtual int32_t WritePadnet(TransferMessage& message, DPortSel& selection);
    // The readers store port codes, which ConvertCodesToPorts of the assignment resolves
    // after the whole upload; a field the message lacks keeps its port.
    virtual int32_t ReadPortSel(TransferMessage& message, DPortSel& selection);
    virtual int32_t ReadPLC2(TransferMessage& message, DPortSel& selection);
    virtual int32_t ReadPadnet(TransferMessage& message, DPortSel& selection);

protected:
    bool IsRecordBuilt() const override { return true; }
};

// Printer and no-protocol mode start without a port.
class TOPortSel_TAVIRO : public TOPortSel {
public:
    using TOPortSel::TOPortSel;

    void SetDefaults(DPortSel& selection) override;
};

// The serial TCP/IP connection starts on the Ethernet port of the built-in card.
class TOPortSel_TAVIRO41 : public TOPortSel_TAVIRO {
public:
    using TOPortSel_TAVIRO::TOPortSel_TAVIRO;

    void SetDefaults(DPortSel& selection) override;
};

// The serial TCP/IP connection starts on the twisted-pair Ethernet card port.
class TOPortSel_Q150ET : public TOPortSel_TAVIRO {
public:
    using TOPortSel_TAVIRO::TOPortSel_TAVIRO;

    void SetDefaults(DPortSel& selection) override;
};

} // namespace td
