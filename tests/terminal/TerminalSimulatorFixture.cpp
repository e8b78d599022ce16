// The terminal simulator of the transfer tests, built into these tests too: the designer
// information exchange talks to it over a real pseudo-terminal pair.

#include "transfer/TerminalSimulator.cpp"
