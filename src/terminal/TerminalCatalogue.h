#pragma once
// The models the program knows: the table relating model ids to the model names that
// project files store, the switches that hide some models, and the factory that creates
// the terminal object of a model.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace td {

class SettingsStore;
class Terminal;

class TerminalCatalogue {
public:
    // The switches that make hidden models visible, numbered as their flags.
    enum Flag : int32_t {
        FlagQ700_120z = 1,
        FlagQ150_400 = 2,
        FlagQ150ET_410 = 3,
        FlagQ600T = 4,
        FlagSOL12E = 5,
        FlagQ910WEMO = 6,
        FlagTaviro30_420 = 7,
        FlagTaviro71 = 8,
        FlagWy90_4 = 9,
        FlagWy12 = 10,
    };

    // The id of the first model whose name equals name without regard to case and that
    // is not hidden; 0 when there is none.
    static int32_t GetModelId(std::string_view name);
    // The name of a model id; empty for an id without a name or a hidden one.
    static std::string GetModelName(int32_t modelId);
    // A new terminal of the model, owned by the caller; null for an id without a model
    // class in this program, or a hidden one.
    static std::unique_ptr<Terminal> CreateTerminal(int32_t modelId);
    static std::unique_ptr<Terminal> CreateTerminalByName(std::string_view name);

    // Sets the flags from the model switches of section "General" ("Yes" sets one) and
    // from the edition; done once at start-up, before any project is read.
    static void ReadModelSwitches(const SettingsStore& settings);
    static bool IsFlagSet(Flag flag);
    // Clears every flag, as at program start.
    static void Clear();
};

} // namespace td
