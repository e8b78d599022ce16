#pragma once
// Where the motion controller driver runs, by the selected protocol's index: on the serial
// ports 1 and 2 with index 0, on the Ethernet port with any other.

namespace td {

// Whether the port serves the protocol of the index (for running and for function 5).
bool DmcPortServes(short protocolIndex, short port);
// The default port kind: 1 with index 0, else the Ethernet port 11.
short DmcDefaultPortKind(short protocolIndex);

} // namespace td
