#pragma once
// What a transfer sends or reads, as the transfer dialog's check boxes and radio groups
// set it. "wanted(x)" of the download means: complete is set or x is set.

namespace td {

struct TransferOptions {
    // 0 no blocks, 1 all blocks, 2 the blocks numbered blockFrom to blockTo. An unset
    // radio group counts as all blocks.
    int blocks = 1;
    int blockFrom = 0;
    int blockTo = 0;
    // The dialog switches the terminal into transfer mode and back.
    bool autoSwitch = false;
    bool alarms = false;
    bool symbols = false;
    bool eraseRecipes = false;
    bool eraseTrends = false;
    // Sends everything; overrides every partial choice.
    bool complete = false;
    bool textLibrary = false;
    // The setup, the driver configuration and the recipe signals.
    bool setup = false;
    bool timeChannels = false;
    bool functionKeys = false;
    bool leds = false;
    bool passwords = false;
    bool checkVersion = false;
    // 0 never, 1 always, 2 automatic: when the terminal's driver differs.
    int driverMode = 0;
    bool setClock = false;
    // The upload reads only the text libraries.
    bool librariesOnly = false;
    bool macros = false;
    bool dataExchange = false;
    bool dataLoggers = false;

    // What a download sends of a part the user can choose: everything when complete.
    bool Wanted(bool part) const { return complete || part; }
};

} // namespace td
