// The key field's record on the models of each version: written into a block message,
// received by a terminal simulator over a real pseudo-terminal pair, checked byte for byte
// and read back; the size it takes in the terminal.

#include "compiler/blocks/TOKeyField.h"
#include "objects/blocks/DKeyField.h"
#include "project/ProjectFixture.h"
#include "support/ProjectWithTerminal.h"
#include "support/SimulatorLine.h"
#include "terminal/THardware.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

// A model with more soft keys than a key field has labels.
class TwelveSoftKeys : public ZEVQ300_100 {
public:
    TFKey* GetKeyFieldKeys() override { return &m_softKeys; }

private:
    TFKey m_softKeys {1, 12};
};

// A model with a key field converter whose keyboard has no soft keys.
class NoSoftKeys : public ZEVQ300_100 {
public:
    TFKey* GetKeyFieldKeys() override { return nullptr; }
};

class KeyFieldRecords : public test::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_line.UseAsCom1();
    }

    static TOKeyField& converter() { return *GetFamilyConverter<TOKeyField>(DKeyField::kTypeId); }

    // Sends the key field's record and lets the terminal send the same data back.
    std::string exchange(TransferMessage& message, DKeyField& keyField)
    {
        EXPECT_TRUE(test::SimulatorLine::OpenOn(message));
        message.Reset(MessageType::Block);
        EXPECT_TRUE(converter().Put(message, keyField));
        EXPECT_TRUE(message.Send(0, false));
        const std::string data = m_terminal.Frames().back().data;
        receive(message, data);
        return data;
    }

    void receive(TransferMessage& message, const std::string& data) { m_line.Receive(message, "TX", data); }

    test::TerminalSimulator m_terminal;
    test::SimulatorLine m_line {m_terminal};
};

TEST_F(KeyFieldRecords, EachVersionSendsEveryLabelAndReadsItBack)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Terminal>()> model;
        bool showEmpty;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        // Six soft keys: lower then upper label of each; shown empty labels are one space.
        {"ZEVQ300_100", [] { return std::make_unique<ZEVQ300_100>(); }, true,
         "1\nGo\n \n \nUp\n \n \n \n \n \n \n \n \n"},
        {"ZEVQ300_100", [] { return std::make_unique<ZEVQ300_100>(); }, false, "1\nGo\n\n\nUp\n\n\n\n\n\n\n\n\n"},
        {"ZEVQ200_100", [] { return std::make_unique<ZEVQ200_100>(); }, false, "1\nGo\n\n\nUp\n\n\n"},
        {"ZEVQ100_400", [] { return std::make_unique<ZEVQ100_400>(); }, false, "1\nGo\n\n\nUp\n\n\n\n\n"},
        // Ten labels at the most.
        {"TwelveSoftKeys", [] { return std::make_unique<TwelveSoftKeys>(); }, false,
         "1\nGo\n\n\nUp\n" + std::string(16, '\n')},
        // Without soft keys nothing at all.
        {"NoSoftKeys", [] { return std::make_unique<NoSoftKeys>(); }, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.showEmpty);
        test::ProjectWithTerminal project(c.model());
        DKeyField keyField;
        keyField.showEmpty.SetValue(c.showEmpty);
        keyField.lower[0].SetTextString("Go", false);
        // Size 1 shows no upper labels, but they are sent.
        keyField.upper[1].SetTextString("Up", false);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        EXPECT_EQ(exchange(*message, keyField), c.bytes);
        DKeyField received;
        received.size.SetValue(2);
        EXPECT_TRUE(converter().Get(*message, received));
        EXPECT_EQ(received.size.GetValue(), c.bytes.empty() ? 2u : 1u);
        EXPECT_EQ(received.lower[0].GetCurrentText(), c.bytes.empty() ? "" : "Go");
        EXPECT_EQ(received.upper[1].GetCurrentText(), c.bytes.empty() ? "" : "Up");
        EXPECT_EQ(received.upper[0].GetCurrentText(), "");
        message->CloseChannel();
    }
}

// Without this check a size beyond its field was stored cut to the field's bits; before it
// was mended a size of 3 ended the whole upload.
TEST_F(KeyFieldRecords, SizeBeyondItsFieldKeepsTheSizeAndTheLabelsAreRead)
{
    test::ProjectWithTerminal project(std::make_unique<ZEVQ300_100>());
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    ASSERT_TRUE(test::SimulatorLine::OpenOn(*message));
    receive(*message, "70000\nGo\n");
    DKeyField keyField;
    message->status = 0;
    EXPECT_TRUE(converter().Get(*message, keyField));
    EXPECT_EQ(message->status, 0);
    EXPECT_EQ(message->GetLeftOutCount(), 1);
    EXPECT_EQ(keyField.size.GetValue(), 1u);
    EXPECT_EQ(keyField.lower[0].GetCurrentText(), "Go");
    // A size the field holds is taken as sent.
    receive(*message, "3\nGo\n");
    EXPECT_TRUE(converter().Get(*message, keyField));
    EXPECT_EQ(keyField.size.GetValue(), 3u);
    // A record cut short keeps the labels that did not come.
    receive(*message, "2\nGo\n");
    keyField.upper[0].SetTextString("Old", false);
    EXPECT_TRUE(converter().Get(*message, keyField));
    EXPECT_EQ(keyField.size.GetValue(), 2u);
    EXPECT_EQ(keyField.lower[0].GetCurrentText(), "Go");
    EXPECT_EQ(keyField.upper[0].GetCurrentText(), "Old");
    message->CloseChannel();
}

TEST_F(KeyFieldRecords, SizeCountsTheLabelsWithATextOfTheLabelsLength)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Terminal>()> model;
        int32_t empty;
        int32_t oneLabel;
    };
    const std::vector<Case> cases = {
        {"ZEVQ300_100", [] { return std::make_unique<ZEVQ300_100>(); }, 2, 10},
        {"ZEVQ100_400", [] { return std::make_unique<ZEVQ100_400>(); }, 2, 9},
        // A model whose objects have dynamics adds 2.
        {"TAVIRO30_420", [] { return std::make_unique<TAVIRO30_420>(); }, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        DKeyField keyField;
        EXPECT_EQ(converter().GetCompiledSize(keyField), c.empty);
        keyField.lower[0].SetTextString("Go", false);
        EXPECT_EQ(converter().GetCompiledSize(keyField), c.oneLabel);
    }
}

} // namespace
} // namespace td
