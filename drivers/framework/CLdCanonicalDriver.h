#pragma once
// An address driver with the canonical driver's answers where its own differ from the
// framework base: functions 1 and 3, function 5 on the serial ports 1 and 2, function 2 by
// the base's rule. A driver that takes function 5 on other ports names them.

#include "CLdAddressDriver.h"
#include "LdPorts.h"

#include <algorithm>
#include <initializer_list>

template <class Model>
class CLdCanonicalDriver : public CLdAddressDriver<Model> {
public:
    using CLdAddressDriver<Model>::CLdAddressDriver;

    short IsFunctionSupported(short function) override { return function == 1 || function == 3; }

    short IsFunctionValidOnPort(short function, short port) override
    {
        return FunctionValidOn(function, port, {kLdSerialPort1, kLdSerialPort2});
    }

protected:
    // Function 2 by the base's rule, function 5 on the given ports, no other function.
    short FunctionValidOn(short function, short port, std::initializer_list<short> functionFivePorts)
    {
        if (function == 2)
            return CLdAddressDriver<Model>::IsFunctionValidOnPort(function, port);
        if (function == 5)
            return std::find(functionFivePorts.begin(), functionFivePorts.end(), port) != functionFivePorts.end();
        return 0;
    }

    // Whether one of the first count resources is one of the ports.
    static short RunsOnOneOf(short count, const short* resources, std::initializer_list<short> ports)
    {
        for (short i = 0; i < count; ++i) {
            if (std::find(ports.begin(), ports.end(), resources[i]) != ports.end())
                return 1;
        }
        return 0;
    }

    // Answers ld_GetDefaultSerialCommPar with a port kind of the driver's choice.
    static short AnswerSerialPar(short kind, const LdSerialCommPar& par, short* portKind, int* baud, short* dataBits,
                                 short* stopBits, char* parity)
    {
        *portKind = kind;
        *baud = par.baud;
        *dataBits = par.dataBits;
        *stopBits = par.stopBits;
        *parity = par.parity;
        return 1;
    }
};
