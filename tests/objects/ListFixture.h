#pragma once
// The fixture of the list tests: a project of a TAVIRO model with the sample driver as
// controller 1 and the internal driver as controller 8, whose bit (M8192@8) and word
// (D8192@8) addresses the checks tell apart. The model is a TAVIRO60 with eight function
// keys, a second key range of 20 keys from 101 and eight LEDs, speaking the key, LED and
// password converter versions a test names.

#include "compiler/blocks/TOKey.h"
#include "compiler/blocks/TOLED.h"
#include "compiler/blocks/TOPassword.h"
#include "core/BlockReferenceSink.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "project/ProjectFixture.h"
#include "terminal/CreateOnce.h"
#include "terminal/THardware.h"
#include "terminal/models/Taviro60.h"
#include "support/SimulatorLine.h"

#include <memory>
#include <string>
#include <vector>

namespace td::test {

inline constexpr const char* kBit = "M8192@8";
inline constexpr const char* kWord = "D8192@8";

struct ModelShape {
    int32_t functionKeys = 8;
    int32_t macroKeys = 20;
    // 0: no LED description.
    int32_t leds = 8;
    bool ledConverter = true;
    bool expansionKeyboards = true;
};

template <class KeyVersion, class PasswordVersion, class LEDVersion = TOLED>
class ListModel : public TAVIRO60_420 {
public:
    explicit ListModel(ModelShape shape = {}) : m_shape(shape) {}

    TFKey* GetFunctionKeys() override { return CreateOnce<TFKey>(m_functionKeys, 1, m_shape.functionKeys); }
    TFKey* GetKeyboardKeys() override { return CreateOnce<TFKey>(m_keyboardKeys, 1, m_shape.functionKeys); }
    TFKey* GetMacroKeys() override
    {
        return m_shape.macroKeys ? CreateOnce<TFKey>(m_macroKeys, 101, m_shape.macroKeys) : nullptr;
    }
    TLed* GetLeds() override { return m_shape.leds ? CreateOnce<TLed>(m_leds, m_shape.leds) : nullptr; }
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        switch (slot) {
        case ConverterSlot::Key: return CreateConverter<KeyVersion>(slot);
        case ConverterSlot::Password: return CreateConverter<PasswordVersion>(slot);
        case ConverterSlot::LED: return m_shape.ledConverter ? CreateConverter<LEDVersion>(slot) : nullptr;
        case ConverterSlot::Qkey: return m_shape.expansionKeyboards ? TAVIRO60_420::ProvideConverter(slot) : nullptr;
        default: return TAVIRO60_420::ProvideConverter(slot);
        }
    }

private:
    ModelShape m_shape;
};

using DefaultModel = ListModel<TOKey_Q900_600, TOPassword_Q700_600>;

// The numbers of a block list's blocks in list order.
inline std::vector<int32_t> BlockNumbers(DBlockContainer& blocks)
{
    std::vector<int32_t> numbers;
    DContainer::Position at;
    for (DBase* child = blocks.GetFirst(at); child; child = blocks.GetNext(at))
        numbers.push_back(static_cast<DBlock*>(child)->GetNo());
    return numbers;
}

// A block diagram that records the references reported to it.
class RecordingDiagram : public BlockReferenceSink {
public:
    struct Reference {
        int32_t from;
        int32_t to;
        int32_t kind;
        bool operator==(const Reference&) const = default;
    };
    void AddReference(int32_t from, int32_t to, int32_t kind, DBase*) override { references.push_back({from, to, kind}); }
    std::vector<Reference> references;
};

class ListTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_line.UseAsCom1();
        Install("drv_sample_plc");
        Install("Intern", true);
        m_project = std::make_unique<DProject>(130, &kSample);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_TRUE(m_project->CreateParts(0));
        UseModel(std::make_unique<DefaultModel>());
        ASSERT_NE(GetPlcDriver(8), nullptr);
    }
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    void UseModel(std::unique_ptr<Terminal> model) { m_project->SetTerminal(std::move(model)); }

    // A message on the simulator's line that waits for its answers.
    static std::unique_ptr<TransferMessage> OpenMessage() { return SimulatorLine::Open(); }
    // Lets the terminal send one frame and takes it into the message.
    void Receive(TransferMessage& message, const std::string& type, const std::string& data, int sequence = 0)
    {
        m_line.Receive(message, type, data, sequence);
    }
    static std::string Written(const TransferMessage& message)
    {
        const TransferFrame& frame = message.GetTransmitFrame();
        return std::string(reinterpret_cast<const char*>(frame.data), static_cast<size_t>(frame.dataLength));
    }

    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
};

} // namespace td::test
