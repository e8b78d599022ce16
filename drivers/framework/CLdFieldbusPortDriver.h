#pragma once
// A driver that runs on the terminal's fieldbus port only: function 5 is valid on that port
// and nothing else on any port, the driver runs when the fieldbus port is offered, and its
// default port is of that kind with the driver's own line parameters.

#include "LdConfigBlock.h"
#include "LdPorts.h"

template <class Base>
class CLdFieldbusPortDriver : public Base {
public:
    using Base::Base;

    short IsFunctionValidOnPort(short function, short port) override
    {
        return function == 5 && port == kLdFieldbusPort;
    }

    short CanRunWithResources(short count, short* resources) override
    {
        for (short i = 0; i < count; ++i) {
            if (resources[i] == kLdFieldbusPort)
                return 1;
        }
        return 0;
    }

    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override
    {
        const LdSerialCommPar par = FieldbusLine();
        *portKind = kLdFieldbusPort;
        *baud = par.baud;
        *dataBits = par.dataBits;
        *stopBits = par.stopBits;
        *parity = par.parity;
        return 1;
    }

protected:
    // Baud rate, parity, stop and data bits reported with the fieldbus port.
    virtual LdSerialCommPar FieldbusLine() const = 0;
};
