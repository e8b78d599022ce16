#pragma once
// Registers the transfer dialog ("CDiaTransfer"; argument "1" the project, "0" the
// language texts) and the communication settings ("CDiaComParam") for the commands that
// run them.

namespace td {

void RegisterTransferDialogs();

} // namespace td
