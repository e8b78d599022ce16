#pragma once
// The working copy a TCP/IP connection dialog edits: the project's connection of its number,
// copied when the dialog opens and written back on OK.

#include "setup/DSetupNetConn.h"

#include <QString>

#include <cstdint>
#include <string>

namespace td {

class WorkingConnection {
public:
    // The project's connection 1 or 2; null when the project has none of that number.
    static DSetupNetConn* ProjectConnection(int32_t number);
    // The title of a connection's dialog: the kind of connection (ANSI) and its number, as
    // "Serial TCP/IP Connection 2".
    static QString ConnectionTitle(const std::string& kind, int32_t number);

protected:
    explicit WorkingConnection(int32_t number);
    // The working copy into the project's connection of its number, which is marked
    // modified; false when the project has none.
    bool StoreWorkingCopy();

    DSetupNetConn m_working;
};

} // namespace td
