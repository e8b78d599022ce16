// The expansion-port ("EX") and modem ("MO") messages over a real pseudo-terminal pair
// against the terminal simulator: one message per slot with its index, card code and card
// record, the network port's record for the XBC-50E card, a refused or oversized record
// ending with status 38, a cancel after the current slot, and the messages read back into a
// fresh project; garbled and truncated messages never read past their frame.

#include "SetupTransferFixture.h"

#include "compiler/settings/TOSetupExpansionPorts.h"
#include "compiler/settings/TOSetupModem.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupModem.h"
#include "terminal/ModelFactory.h"
#include "terminal/TerminalCatalogue.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace td::test {
namespace {

using Reply = TerminalSimulator::Reply;
using Type = TOSetupExpansionPorts::CardType;

// A message that stops the transfer as soon as its first frame was answered.
class CancelAfterFirst : public Q300_TransferMessage {
public:
    // The base class sends the frame and waits for its answer before Cancel is called. The first
    // frame's own result is returned unchanged, so the sender learns of the cancel only when it
    // goes on to the next slot.
    int32_t SendAndWait() override
    {
        const int32_t result = Q300_TransferMessage::SendAndWait();
        Cancel();
        return result;
    }
};

class ExpansionModemTransfer : public SetupTransfer {
protected:
    // A current project of the model, its settings initialised.
    DSetup& open(const char* model)
    {
        // Every test here starts from initialised settings, so a test sets only the values it is
        // about.
        auto& setup = *dynamic_cast<DSetup*>(openProject(model).GetPart(DProject::Part::Setup));
        setup.Init();
        return setup;
    }
    static DSetupExpansionPorts& ports(DSetup& setup)
    {
        return *dynamic_cast<DSetupExpansionPorts*>(setup.GetMember(DSetup::ExpansionPorts));
    }
    static DSetupModem& modem(DSetup& setup) { return *dynamic_cast<DSetupModem*>(setup.GetMember(DSetup::Modem)); }

    // Hands each frame's data back as a received message of its type and lets get read it.
    void readBack(const std::vector<TerminalSimulator::Frame>& frames, const std::function<void(TransferMessage&)>& get)
    {
        // Each frame gets a new message, since every slot travels as a complete message of its
        // own.
        for (const auto& frame : frames) {
            auto message = connect();
            // A failed Receive ends this loop and keeps get from running on a message without
            // data. It returns from this helper only; the calling test goes on.
            ASSERT_NO_FATAL_FAILURE(m_line.Receive(*message, frame.type, frame.data));
            get(*message);
        }
    }
};

TEST_F(ExpansionModemTransfer, EachSlotTravelsInItsOwnMessageAndComesBackEqual)
{
    DSetup& setup = open("TAVIRO71_300");
    DSetupExpansionPorts& sent = ports(setup);
    sent.card1Type.SetValue(Type::PBDP);
    sent.card2Type.SetValue(Type::Memory);
    sent.pbdp[0].ioAreaSize.SetValue(17);
    sent.pbdp[0].eightBitDevsPerByte.SetValue(false);
    sent.memory.use.SetValue(DSetupCardMemory::UseMemExp);
    sent.memory.size.SetValue(DSetupCardMemory::Size8MB);
    auto* converter = DSetupExpansionPorts::Converter();
    ASSERT_NE(converter, nullptr);
    auto message = connect();
    // One Put sends the messages of both slots.
    ASSERT_EQ(converter->Put(*message, sent), 1);
    EXPECT_EQ(message->status, 22);
    // The simulator is asked for its frames only after both have arrived; reading them at once
    // could find a shorter list.
    ASSERT_TRUE(m_terminal.WaitForFrames(2, kEventually));
    const auto frames = m_terminal.Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].type, "EX");
    // Both frames carry sequence 0, which shows two separate messages and not one message split in
    // two.
    EXPECT_EQ(frames[0].sequence, 0);
    // Slot index 0 and card code 1 come first, then the card record between \x05 and \x07, here
    // with the area size 17. The literal is split after \x05 because a hex escape takes in every
    // hex digit that follows, so an unsplit \x050 would be a different character.
    EXPECT_EQ(frames[0].data, "0\n1\n\x05" "0\n17\n0\n\x07");
    EXPECT_EQ(frames[1].sequence, 0);
    EXPECT_EQ(frames[1].data, "1\n4\n\x05" "1\n1\n15677\n8388608\n\x07");
    message.reset();

    // The target project starts from defaults, so the equality below can only come from the two
    // messages.
    DSetup& fresh = open("TAVIRO71_300");
    readBack(frames, [&](TransferMessage& received) { EXPECT_EQ(converter->Get(received, ports(fresh)), 1); });
    EXPECT_EQ(ports(fresh).card1Type.GetValue(), int32_t(Type::PBDP));
    EXPECT_EQ(ports(fresh).card2Type.GetValue(), int32_t(Type::Memory));
    EXPECT_TRUE(ports(fresh).IsEqualTo(sent));
}

TEST_F(ExpansionModemTransfer, CardsWithoutARecordSendAnEmptyGroupAndTheXBC50ESendsTheNetworkPort)
{
    DSetup& setup = open("ZEVQ700_110");
    ports(setup).card1Type.SetValue(Type::GA);
    ports(setup).card2Type.SetValue(Type::XBC50E);
    auto message = connect();
    ASSERT_EQ(DSetupExpansionPorts::Converter()->Put(*message, ports(setup)), 1);
    ASSERT_TRUE(m_terminal.WaitForFrames(2, kEventually));
    const auto frames = m_terminal.Frames();
    // A card without a record still sends both group marks with nothing between them, so the
    // receiver finds the same layout for every card.
    EXPECT_EQ(frames[0].data, "0\n5\n\x05\x07");
    // The network port's line parameters ride in the second slot's group.
    EXPECT_EQ(frames[1].data.substr(0, 5), "1\n2\n\x05");
    // The five leading characters and the closing mark make six, the size of an empty group;
    // anything longer shows that the group has content.
    EXPECT_GT(frames[1].data.size(), 6u);
    EXPECT_EQ(frames[1].data.back(), '\x07');
}

TEST_F(ExpansionModemTransfer, OneSlotModelsSendOneMessageAndRefuseOtherSlotsOnUpload)
{
    // Put must send a single frame for this model, and Get must refuse any index other than 0.
    DSetup& setup = open("TAVIRO60_420");
    ports(setup).card1Type.SetValue(Type::Memory);
    auto* converter = DSetupExpansionPorts::Converter();
    auto message = connect();
    ASSERT_EQ(converter->Put(*message, ports(setup)), 1);
    ASSERT_TRUE(m_terminal.WaitForFrames(1, kEventually));
    EXPECT_EQ(m_terminal.Frames().size(), 1u);
    message.reset();
    // A slot the model lacks, of either sign, changes nothing: a negative index used to be
    // taken as slot 2.
    for (const char* data : {"1\n1\n\x05\x07", "-1\n1\n\x05\x07", "\x05\x07", ""}) {
        // The four inputs are a slot too high, a negative slot, a message without an index and an
        // empty one. Slot 1 was set to Memory beforehand so that a wrongly stored card type would
        // show.
        TerminalSimulator::Frame frame;
        frame.type = "EX";
        frame.data = data;
        readBack({frame}, [&](TransferMessage& received) { EXPECT_EQ(converter->Get(received, ports(setup)), 0); });
        EXPECT_EQ(ports(setup).card1Type.GetValue(), int32_t(Type::Memory));
        EXPECT_EQ(ports(setup).card2Type.GetValue(), int32_t(Type::NotUsed));
    }
    // Unknown codes give "Not used".
    TerminalSimulator::Frame frame;
    frame.type = "EX";
    // The slot is valid and only the card code is unknown, so Get reports 1 and replaces Memory
    // with "Not used" instead of refusing the message.
    frame.data = "0\n77\n\x05\x07";
    readBack({frame}, [&](TransferMessage& received) { EXPECT_EQ(converter->Get(received, ports(setup)), 1); });
    EXPECT_EQ(ports(setup).card1Type.GetValue(), int32_t(Type::NotUsed));
}

TEST_F(ExpansionModemTransfer, ARefusalOrACancelEndsTheSlotsAndAnOversizedRecordSendsNothing)
{
    DSetup& setup = open("TAVIRO71_300");
    auto* converter = DSetupExpansionPorts::Converter();
    m_terminal.SetDefaultReply(Reply::Refuse);
    auto refused = connect();
    EXPECT_EQ(converter->Put(*refused, ports(setup)), 0);
    EXPECT_EQ(refused->status, TransferStatus::Error);
    // Only slot 1 went out (its retry included).
    auto slotsSent = [&] {
        // A set of the slot indexes, each being the text before the first newline, so a repeated
        // frame for the same slot counts once.
        std::set<std::string> indexes;
        for (const auto& frame : m_terminal.Frames())
            indexes.insert(frame.data.substr(0, frame.data.find('\n')));
        return indexes;
    };
    EXPECT_EQ(slotsSent(), std::set<std::string>{"0"});

    // With the terminal acknowledging again, only the cancel can keep the second slot from being
    // sent.
    m_terminal.SetDefaultReply(Reply::Acknowledge);
    refused.reset();
    auto cancelled = connect<CancelAfterFirst>();
    EXPECT_EQ(converter->Put(*cancelled, ports(setup)), 0);
    // A cancel and a refusal both make Put return 0; the status tells them apart, Aborted here and
    // Error above.
    EXPECT_EQ(cancelled->status, TransferStatus::Aborted);
    EXPECT_EQ(slotsSent(), std::set<std::string>{"0"});
    // Taken as the base for the last check: the oversized record must leave this count as it is.
    const size_t sent = m_terminal.Frames().size();

    // A card record that does not fit used to be sent cut short as a success.
    ports(setup).card1Type.SetValue(Type::PBDP);
    // WriteSlots is called directly with a message that has little room, so the record fails while
    // it is being put together and no frame goes out.
    TinyFrames tiny;
    EXPECT_EQ(converter->WriteSlots(tiny, ports(setup)), 0);
    EXPECT_EQ(tiny.status, TransferStatus::Error);
    EXPECT_EQ(tiny.currentItem, "Expansion ports");
    EXPECT_EQ(m_terminal.Frames().size(), sent);
}

TEST_F(ExpansionModemTransfer, ModemMessageCarriesTheTimeOutByModelAndComesBackEqual)
{
    struct Case {
        const char* model;
        bool timeOut;
    };
    for (const Case& c : {Case{"ZEVQ900_100", false}, Case{"TAVIRO71_300", true}}) {
        SCOPED_TRACE(c.model);
        // Each model gets its own simulator and line, so the first frame in its list is the one
        // sent in this round.
        TerminalSimulator terminal;
        const SimulatorLine line(terminal);
        line.UseAsCom1();
        DSetup& setup = open(c.model);
        DSetupModem& sent = modem(setup);
        sent.controlBlockReg.SetText("D40");
        sent.dialMode.SetValue(1);
        sent.phoneNo[0].SetText("123");
        sent.phoneNo[9].SetText("999");
        sent.timeOut.SetValue(45);
        auto* converter = DSetupModem::Converter();
        ASSERT_NE(converter, nullptr);
        auto message = connect();
        ASSERT_EQ(converter->Put(*message, sent), 1);
        EXPECT_EQ(message->status, 13);
        ASSERT_TRUE(terminal.WaitForFrames(1, kEventually));
        const auto frame = terminal.Frames().at(0);
        EXPECT_EQ(frame.type, "MO");
        // The phone numbers are counted from 1 in the message: phoneNo[0] follows "1" and
        // phoneNo[9] follows "10". Unset numbers between them are sent as empty lines, so the
        // positions do not shift.
        std::string expected = "D40\n1\nAT &f &K0 E0 Q0 V1\n1\n123\n";
        for (int n = 2; n <= 9; ++n)
            expected += std::to_string(n) + "\n\n";
        expected += "10\n999\n";
        if (c.timeOut)
            expected += "45\n";
        // Both texts are cut after their first newline, so the comparison starts with the dial
        // mode line and leaves out the control block register.
        EXPECT_EQ(frame.data.substr(frame.data.find('\n') + 1), expected.substr(expected.find('\n') + 1));

        message.reset();
        DSetup& fresh = open(c.model);
        auto received = connect();
        ASSERT_NO_FATAL_FAILURE(line.Receive(*received, "MO", frame.data));
        EXPECT_EQ(converter->Get(*received, modem(fresh)), 1);
        EXPECT_EQ(modem(fresh).phoneNo[9].Get(), "999");
        EXPECT_EQ(modem(fresh).dialMode.GetValue(), 1);
        // A model whose message lacks the time-out keeps the default of 30 in the fresh project,
        // not the 45 that was set before sending. That is why full equality is asked only of the
        // other model.
        EXPECT_EQ(modem(fresh).timeOut.GetValue(), c.timeOut ? 45u : 30u);
        if (c.timeOut) {
            EXPECT_TRUE(modem(fresh).IsEqualTo(sent));
        }
    }
}

TEST_F(ExpansionModemTransfer, AnOversizedModemRecordIsNotSent)
{
    DSetup& setup = open("TAVIRO71_300");
    DSetupModem& sent = modem(setup);
    // With ten numbers of 40 digits the phone numbers alone need 400 characters.
    for (auto& phone : sent.phoneNo)
        phone.SetText(std::string(40, '5'));
    auto message = std::make_unique<TinyFrames>();
    // The record used to go out cut short and the step reported success.
    EXPECT_EQ(DSetupModem::Converter()->Put(*message, sent), 0);
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_EQ(message->currentItem, "Modem");
    // The failure must come before anything is sent: the terminal may not see even part of the
    // record.
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(ExpansionModemTransfer, TruncatedOrGarbledMessagesNeverReadPastTheirFrame)
{
    DSetup& setup = open("TAVIRO71_300");
    const std::string full = "1\n1\n\x05" "0\n17\n0\n\x07";
    // The limit is inclusive, so the cuts run from an empty message to the complete one of 13
    // characters.
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        TerminalSimulator::Frame frame;
        frame.type = "EX";
        frame.data = full.substr(0, cut);
        // The result is ignored, because some cuts still hold a usable slot and others do not.
        // What counts is that Get comes back from every one of them.
        readBack({frame}, [&](TransferMessage& received) { DSetupExpansionPorts::Converter()->Get(received, ports(setup)); });
        TerminalSimulator::Frame modemFrame;
        modemFrame.type = "MO";
        modemFrame.data = std::string("D4\n1\nAT\n1\n12\n2\n").substr(0, cut);
        readBack({modemFrame}, [&](TransferMessage& received) { DSetupModem::Converter()->Get(received, modem(setup)); });
    }
    TerminalSimulator::Frame garbled;
    garbled.type = "EX";
    // The group marks are doubled and out of order, the number does not fit in 32 bits, and the
    // last group is opened but never closed.
    garbled.data = "\x05\x05\x07\x07\n\n-99999999999\n\x05";
    readBack({garbled}, [&](TransferMessage& received) { DSetupExpansionPorts::Converter()->Get(received, ports(setup)); });
}

} // namespace
} // namespace td::test
