#pragma once
// The Tagbridge connections of the IO naming of the current project's controllers, as
// the user interface reaches them: the main frame polls controllers 1, 2 and 8 of every
// open project once a second, the document tells the tag servers about saving and
// closing, and the status bar and the transfer command ask about the connection. The
// project answers them from its controllers' IO namings (project/ProjectTagbridge.cpp)
// and synchronises its alarms (project/SynchroniseAlarmTags.cpp).

#include <cstdint>

namespace td {

// Each takes controller 1, 2 or 8 of the current project.
// Polls the Tagbridge connection.
void PollTagbridge(int32_t controller);
// Tells the tag server that the project is about to be saved; true without a connection.
bool TagbridgeBeforeSave(int32_t controller);
// Tells the tag server that the project's document is being closed; true without a
// connection.
bool TagbridgeDocumentClosed(int32_t controller);
// True while the controller's IO naming holds a Tagbridge connection.
bool IsTagbridgeConnected(int32_t controller);
// The connection's online flag; false without a connection.
bool IsTagbridgeOnline(int32_t controller);
// True when the connected tag server offers its alarm interface.
bool TagbridgeOffersAlarms(int32_t controller);
// Exchanges the current project's tagged alarms with the tag server of its default
// controller and takes the server's result into the project. import: the user asked to
// import alarms of other projects; manual: the user asked for it (a synchronisation that
// is neither says "Automatic" in its message; a manual one that is no import says so also
// when nothing changed). 1 when nothing was exchanged, else 0.
int32_t SynchroniseAlarmTags(bool import, bool manual);

} // namespace td
