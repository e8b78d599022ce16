#pragma once
// The port assignment: on which physical port each of eleven terminal functions runs
// (printer, no-protocol mode, programming tools, controller 1, transparent mode, network,
// two TCP/IP connections, modem, controller 2, expansion-keyboard network). The ports are
// the terminal's RS-232 and RS-422 ports and the ports of the expansion cards. A change of
// one function's port moves or switches off the functions that can no longer share it, in
// at most five passes, or leaves everything as it was.

#include "compiler/settings/TOPortSel.h"
#include "setup/SetupRecord.h"

#include <array>
#include <string>
#include <vector>

namespace td {

class DSetup;

class DPortSel : public SetupRecord<DPortSel, TOPortSel> {
public:
    static constexpr int32_t kTypeId = 117;
    static constexpr int32_t kFieldCount = 11;

    // An item of the port context menu.
    struct MenuItem {
        std::string text;
        int32_t commandId = 0;
        bool checked = false;
    };

    // Port ids (the values of every port field).
    enum Port : int32_t {
        PortUnset = 0,
        PortNone = 1,
        PortRS232 = 2,
        PortRS422 = 3,
        PortCFET = 14,
    };

    class PortField : public DEnumerated {
    public:
        PortField(DPortSel* owner, const char* keyword, int32_t function)
            : m_owner(owner), m_keyword(keyword), m_function(function)
        {
        }
        const char* GetKeyword() const override { return m_keyword; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 14; }
        bool IsSupported() const override;
        // The converter's check of the port for the function.
        bool IsValueAllowed(int32_t value) const override;

        virtual int32_t GetFunctionId() const { return m_function; }
        int32_t GetPort() const { return m_value; }
        // Sets the port without a test; a change of a selection that belongs to a project
        // marks the active document modified.
        void SetPortValue(int32_t port);
        // 0 none, 1 RS-232, 2 RS-422, 3 parallel, 4 and 5 the two fieldbus cards, 6 Ethernet.
        int32_t GetPortClass() const;
        // The terminal's code of the port: None 0, RS-232 2, RS-422 1, port n of the card
        // in slot s 16 * s + n; -1 for unset and any port no fitted card provides.
        int32_t ToPortCode() const;
        // The port of a terminal code: 0 None, 1 RS-422, 2 RS-232, 4 and 5 the ports of the
        // two TCP/IP connections, the card ports; unset for any other code.
        void SetFromPortCode(int32_t code);

    private:
        DPortSel* m_owner;
        const char* m_keyword;
        int32_t m_function;
        int32_t m_value = PortNone;
    };

    DPortSel();
    DPortSel(const DPortSel&) = delete;
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The field of a function id 1-11; null for any other id.
    PortField* GetFieldOfFunction(int32_t function);
    // Frees the assignment of conflicts after changed (when given) took port; everything
    // is restored and false returned when five passes do not settle it.
    bool ResolvePortConflicts(PortField* changed, int32_t port);
    // Moves a function; a controller moved onto a serial port re-initialises that port's
    // configuration for it.
    bool SetFunctionPort(int32_t function, int32_t port);
    // Puts controller 1 or 2 on the port its driver proposes.
    bool TakeDriverPort(int32_t controller);
    // When exactly one controller is on a serial port, moves transparent mode and the tools
    // onto the other serial port and sets that port up for the controller.
    void SyncPortConfigs();
    // A TCP/IP connection newly on a serial port sets that port to 57600 baud, 8 data bits,
    // no parity, 1 stop bit.
    void ApplyTCPIPSerialDefaults(const DPortSel& previous);
    // Reads every field's value as a terminal port code and replaces it by its port.
    void ConvertCodesToPorts();
    // Enables the transparent-mode network service exactly when transparent mode runs on a
    // TCP/IP connection's port.
    void UpdateTranspModeService();
    // The ports the function's field allows, as menu items (command id, text, check mark on
    // the current port); empty for a function id without a field.
    std::vector<MenuItem> BuildPortMenu(int32_t function) const;

    bool IsTranspModeOnTCPIPPort() const;
    bool IsTranspModeOnEthernet() const;
    // 1 or 2: the controller on the other serial port than transparent mode; else 0.
    int32_t GetTranspModeController() const;

    // Every function on "None", then the model's defaults.
    void ApplyDefaults();

    bool IsSupportedByTerminal() const override { return true; }
    // The assignment is not adapted: the project resolves its conflicts after the change.
    bool OnTerminalChange(bool) override { return false; }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    PortField printerPort {this, "PrinterPort", 1};
    PortField noProtPort {this, "NoProtPort", 2};
    PortField hmiToolsPort {this, "HMIToolsPort", 3};
    PortField plcPort {this, "PLCPort", 4};
    PortField transpModePort {this, "TranspModePort", 5};
    PortField netPort {this, "NetPort", 6};
    PortField tcpipConn1Port {this, "TCPIPConn1Port", 9};
    PortField tcpipConn2Port {this, "TCPIPConn2Port", 10};
    PortField modemPort {this, "ModemPort", 7};
    PortField plc2Port {this, "PLC2Port", 11};
    PortField padnetPort {this, "PadnetPort", 8};

    // The conflict test of a field against the other supported fields.
    bool IsInConflict(const PortField& field) const;
    // Whether two functions share a port group (or are the same).
    bool AreLinked(int32_t first, int32_t second) const;
    // Gives the field the port and the members of its group the port as well.
    void SetLinkedPort(PortField& field, int32_t port);
    // Moves a conflicting field: None first, then the first free allowed port, then the
    // first allowed port other than avoid (0 for none); true when free of conflicts.
    bool ReassignPort(PortField& field, int32_t avoid);

private:
    std::array<PortField*, kFieldCount> fields();
    std::array<const PortField*, kFieldCount> fields() const;
    DSetup* setup() const;
    // The port configuration (member 18 or 19) of a serial port; null for other ports.
    void initPortConfig(int32_t port, int32_t controller) const;
};

void RegisterPortSelType();

} // namespace td
