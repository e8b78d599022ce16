#pragma once
// What the user chose to print of a project's documentation: which lists and pages, the
// block range, cross references and the compact form. The application keeps one set
// (DMain), read from the user's settings, section "Settings", when it starts and written
// back when the print dialog is confirmed.

#include <cstdint>
#include <functional>

namespace td {

class BlockDiagram;
class CPageData;
class PrintContext;
class SettingsStore;

struct PrintOptions {
    int32_t printAll = 0;
    int32_t fromBlock = 0;
    int32_t toBlock = 0;
    int32_t blockList = 0;
    int32_t alarms = 0;
    int32_t timeChannels = 0;
    int32_t functionKeys = 0;
    int32_t leds = 0;
    int32_t symbols = 0;
    int32_t setup = 0;
    int32_t textLibrary = 0;
    int32_t blockDiagram = 0;
    int32_t blockDiagramScale = 0;
    int32_t textStrips = 0;
    int32_t xref = 0;
    int32_t xrefAsView = 0;
    int32_t blockDiagramAsView = 0;
    int32_t ioNameList = 0;
    int32_t ioNameList2 = 0;
    int32_t ioNameListIntern = 0;
    int32_t passwords = 0;
    int32_t contents = 0;
    int32_t flyLeaf = 0;
    int32_t documentationTexts = 0;
    int32_t dates = 0;
    int32_t testList = 0;
    int32_t fillTextStripPage = 0;
    int32_t drawTerminal = 0;
    int32_t compact = 0;
    int32_t macros = 0;
    int32_t dataExchange = 0;
    int32_t loggers = 0;
    // Set by a view that prints only its own contents with temporary choices: the print
    // dialog shows them read-only. Never stored.
    bool fixedChoices = false;
    // What a view hands over when it prints its own contents: the print-out of the cross
    // reference as the view shows it (used with xrefAsView) and the block diagram (used
    // with blockDiagramAsView); not owned, never stored.
    std::function<bool(PrintContext& page, CPageData& layout)> viewXRef;
    BlockDiagram* viewDiagram = nullptr;

    // Every keyed member from the section "Settings", with its default where the store
    // holds no value.
    void ReadProfile(const SettingsStore& store);
    // Every keyed member to the same keys; false when the store could not be saved.
    bool WriteProfile(SettingsStore& store) const;
};

} // namespace td
