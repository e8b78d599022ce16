// The network services ("NS"), TCP/IP connections ("NC") and accounts ("NA") over the
// transfer protocol: the exact messages sent to the terminal simulator on a real
// pseudo-terminal pair, the same messages read back into a fresh project, refused and
// unanswered messages, records that do not fit, and hostile uploads.

#include "ProjectFileFixture.h"

#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "support/NetSettingsModels.h"
#include "terminal/Terminal.h"
#include "support/SimulatorLine.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <set>

namespace td::test {
namespace {

using Reply = TerminalSimulator::Reply;

const std::string kNoServers(16, '\n');

class NetTransfer : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        line.UseAsCom1();
    }

    std::unique_ptr<DProject> projectOf(int32_t model)
    {
        auto project = std::make_unique<DProject>(model, &kSample);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        return project;
    }

    std::unique_ptr<TransferMessage> openMessage(DProject& project)
    {
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        EXPECT_NE(message, nullptr);
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        return message;
    }

    // The data of the frames of a type, in order, with their sequence numbers.
    std::vector<std::pair<int32_t, std::string>> sent(const std::string& type) const
    {
        std::vector<std::pair<int32_t, std::string>> frames;
        for (const auto& frame : terminal.Frames())
            if (frame.type == type)
                frames.emplace_back(frame.sequence, frame.data);
        return frames;
    }

    // Sends one frame from the terminal and lets the list read it.
    bool receive(TransferMessage& message, DBase& list, const std::string& type, const std::string& data,
                 int sequence)
    {
        line.Receive(message, type, data, sequence);
        return list.CheckCompile(message);
    }

    // Every frame of a type sent before, received by the list of a fresh project.
    void readBack(TransferMessage& message, DBase& list, const std::string& type)
    {
        for (const auto& [sequence, data] : sent(type))
            EXPECT_TRUE(receive(message, list, type, data, sequence)) << data;
    }

    TerminalSimulator terminal;
    SimulatorLine line {terminal};
};

TEST_F(NetTransfer, BaseVersionSendsItsFourServicesExactlyAndNeverTheNewerOnes)
{
    std::unique_ptr<DProject> project = projectOf(kBaseModel);
    CurrentProjectScope current(project.get());
    DSetupNetServices& services = *GetSetupNetServices();
    auto& client = static_cast<DSetupNetServiceJDTPClient&>(*services.FindService(122));
    client.servers[0].SetText("10.0.0.1");
    client.servers[15].SetText("10.0.0.16");
    // Without clock synchronisation the project may hold clock server 0: it comes back as
    // sent (it used to be dropped on upload as out of range, the project keeping 1).
    client.clockSync.SetValue(false);
    client.clockServer.SetValue(0);
    // The newer services, held by the project, are never sent by this version.
    for (DBase* extra : {static_cast<DBase*>(new DSetupNetServiceFTPServer), static_cast<DBase*>(new DSetupNetServiceSMTPClient),
                         static_cast<DBase*>(new DSetupNetServiceWWWServer), static_cast<DBase*>(new DSetupNetServiceTranspMode)})
        ASSERT_TRUE(services.AddTail(extra));
    std::unique_ptr<TransferMessage> message = openMessage(*project);
    ASSERT_TRUE(services.Compile(*message));
    EXPECT_EQ(message->status, 25);
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {0, "TC\n1\n6001\n0\n"},
        {1, "JC\n0\n6002\n10.0.0.1\n" + std::string(14, '\n') + "10.0.0.16\n\n\n0\n0\n"},
        {2, "JS\n0\n6002\n\n1\n8\n"},
        {3, "AT\n1\n6000\n"},
    };
    EXPECT_EQ(sent("NS"), expected);

    std::unique_ptr<DProject> fresh = projectOf(kBaseModel);
    CurrentProjectScope freshCurrent(fresh.get());
    DSetupNetServices& target = *GetSetupNetServices();
    readBack(*message, target, "NS");
    EXPECT_EQ(static_cast<DSetupNetServiceJDTPClient&>(*target.FindService(122)).clockServer.GetValue(), 0u);
    CurrentProjectScope back(project.get());
    for (DBase* extra : {services.FindService(124), services.FindService(125), services.FindService(127),
                         services.FindService(129)}) {
        DContainer::Position at = services.Find(extra);
        services.RemoveAt(at);
    }
    EXPECT_TRUE(services.CompareServices(target));
}

TEST_F(NetTransfer, AnSMTPClientTakesSeventeenMessagesWithItsAddressesInTheOEMCodePage)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    DSetupNetServices& services = *GetSetupNetServices();
    auto& smtp = static_cast<DSetupNetServiceSMTPClient&>(*services.FindService(127));
    smtp.enabled.SetValue(true);
    smtp.mailServer.SetText("mail.example");
    smtp.connection.SetValue(2);
    // An ANSI e-acute (0xE9) is 0x82 in the terminal's OEM code page.
    smtp.addresses[1].SetText("caf\xe9@example");
    std::unique_ptr<TransferMessage> message = openMessage(*project);
    ASSERT_TRUE(services.Compile(*message));
    std::vector<std::string> smtpFrames;
    for (const auto& [sequence, data] : sent("NS"))
        if (data.rfind("SC\n", 0) == 0 || !smtpFrames.empty())
            smtpFrames.push_back(data);
    ASSERT_GE(smtpFrames.size(), 17u);
    EXPECT_EQ(smtpFrames[0], "SC\n1\n25\nmail.example\n\n\n1\n\x05");
    EXPECT_EQ(smtpFrames[1], "\n");
    EXPECT_EQ(smtpFrames[2], "caf\x82@example\n");
    EXPECT_EQ(smtpFrames[16], "\n\x07");

    std::unique_ptr<DProject> fresh = projectOf(kNewerModel);
    CurrentProjectScope freshCurrent(fresh.get());
    DSetupNetServices& target = *GetSetupNetServices();
    readBack(*message, target, "NS");
    auto& read = static_cast<DSetupNetServiceSMTPClient&>(*target.FindService(127));
    EXPECT_EQ(read.addresses[1].Get(), "caf\xe9@example");
    EXPECT_EQ(read.connection.GetValue(), 2);
    CurrentProjectScope back(project.get());
    EXPECT_TRUE(services.CompareServices(target));
}

TEST_F(NetTransfer, AddressMessagesContinueOnlyTheSMTPClientOfTheirOwnUpload)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    DSetupNetServices& services = *GetSetupNetServices();
    auto& smtp = static_cast<DSetupNetServiceSMTPClient&>(*services.FindService(127));
    std::unique_ptr<TransferMessage> message = openMessage(*project);
    ASSERT_TRUE(receive(*message, services, "NS", "SC\n1\n25\nm\nd\na\n0\n\x05", 4));
    ASSERT_TRUE(receive(*message, services, "NS", "first@x\n", 5));
    EXPECT_EQ(smtp.addresses[0].Get(), "first@x");
    // Surplus address records after the sixteenth are ignored.
    for (int n = 2; n <= 18; ++n)
        ASSERT_TRUE(receive(*message, services, "NS", "a" + std::to_string(n) + "\n", 4 + n));
    EXPECT_EQ(smtp.addresses[15].Get(), "a16");
    // An unknown code and a service the list lacks are ignored.
    ASSERT_TRUE(receive(*message, services, "NS", "ZZ\n1\n", 30));
    DContainer::Position at = services.Find(services.FindService(125));
    ASSERT_TRUE(services.RemoveAt(at));
    ASSERT_TRUE(receive(*message, services, "NS", "FT\n1\n21\n", 31));

    // The header of an upload interrupted after its SMTP client must not let the next
    // upload, or another project, write addresses.
    ASSERT_TRUE(receive(*message, services, "NS", "SC\n1\n25\nm\nd\na\n0\n\x05", 40));
    std::unique_ptr<DProject> other = projectOf(kNewerModel);
    CurrentProjectScope otherCurrent(other.get());
    DSetupNetServices& otherServices = *GetSetupNetServices();
    ASSERT_TRUE(receive(*message, otherServices, "NS", "stray@x\n", 41));
    auto& otherSmtp = static_cast<DSetupNetServiceSMTPClient&>(*otherServices.FindService(127));
    EXPECT_EQ(otherSmtp.addresses[0].Get(), "");
    CurrentProjectScope back(project.get());
    ASSERT_TRUE(receive(*message, services, "NS", "AT\n1\n6000\n", 0));
    ASSERT_TRUE(receive(*message, services, "NS", "stray@x\n", 1));
    EXPECT_EQ(smtp.addresses[0].Get(), "first@x");
}

TEST_F(NetTransfer, UploadedServiceFieldsKeepTheirValueWhenEmptyOrOutOfRange)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    DSetupNetServices& services = *GetSetupNetServices();
    std::unique_ptr<TransferMessage> message = openMessage(*project);
    DSetupNetService& app = *services.FindService(119);
    app.enabled.SetValue(false);
    // An empty enabled field of "AT" and "TC" reads as true; an empty port keeps 6000.
    ASSERT_TRUE(receive(*message, services, "NS", "AT\n\n\n", 0));
    EXPECT_TRUE(app.enabled.GetValue());
    EXPECT_EQ(app.port.GetValue(), 6000u);
    ASSERT_TRUE(receive(*message, services, "NS", "AT\n0\n99999999999\n", 1));
    EXPECT_FALSE(app.enabled.GetValue());
    EXPECT_EQ(app.port.GetValue(), 6000u);
    ASSERT_TRUE(receive(*message, services, "NS", "AT\n0\n-5\n", 2));
    EXPECT_EQ(app.port.GetValue(), 6000u);
    auto& transparent = static_cast<DSetupNetServiceTranspMode&>(*services.FindService(124));
    ASSERT_TRUE(receive(*message, services, "NS", "TW\n1\n6004\n0\n", 3));
    EXPECT_EQ(transparent.protocol.GetValue(), DSetupNetServiceTranspMode::kUDP);
    ASSERT_TRUE(receive(*message, services, "NS", "TW\n1\n6004\n7\n", 4));
    EXPECT_EQ(transparent.protocol.GetValue(), DSetupNetServiceTranspMode::kTCP);
    auto& www = static_cast<DSetupNetServiceWWWServer&>(*services.FindService(129));
    ASSERT_TRUE(receive(*message, services, "NS", "WE\n1\n80\n" + std::string(200, 'u') + "\n", 5));
    EXPECT_EQ(www.userName.Get(), std::string(200, 'u'));
}

TEST_F(NetTransfer, ConnectionsTravelWithJoinedLogonScriptsAndComeBackEqual)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    DSetupNetConnections& connections = *GetSetupNetConnections();
    DSetupNetConn& first = *connections.FindConnection(1);
    first.connectionName.SetText("Plant");
    first.logonScript[0].SetText("x");
    first.logonScript[2].SetText("y");
    first.userName.SetText("ppp");
    first.password.SetText("secret");
    first.requestLocalAddress.SetValue(false);
    DSetupNetConn& second = *connections.FindConnection(2);
    second.logonScript[1].SetText("x");
    std::unique_ptr<TransferMessage> message = openMessage(*project);
    ASSERT_TRUE(connections.Compile(*message));
    const auto frames = sent("NC");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].first, 0);
    EXPECT_EQ(frames[0].second, "Plant\n192.168.1.1\n255.255.255.0\n0.0.0.0\n0.0.0.0\n0.0.0.0\n0\n0\nppp\nsecret\n0\n"
                                "x\r\ry\r\r\r\r\r\r\r\n0\n\n\n0\n1\n0\n1\n1\n\n0.0.0.0\n0\n1\n\n\n0\n");
    EXPECT_EQ(frames[1].first, 1);

    std::unique_ptr<DProject> fresh = projectOf(kNewerModel);
    CurrentProjectScope freshCurrent(fresh.get());
    DSetupNetConnections& target = *GetSetupNetConnections();
    readBack(*message, target, "NC");
    EXPECT_EQ(target.FindConnection(1)->logonScript[1].Get(), "");
    EXPECT_EQ(target.FindConnection(1)->logonScript[2].Get(), "y");
    // Leading empty rows are not kept.
    EXPECT_EQ(target.FindConnection(2)->logonScript[0].Get(), "x");
    EXPECT_EQ(target.FindConnection(2)->logonScript[1].Get(), "");
    second.logonScript[0].SetText("x");
    second.logonScript[1].SetText("");
    // The local address is sent only when it is requested: the default comes back.
    EXPECT_TRUE(target.FindConnection(1)->IsEqualTo(first));
    EXPECT_TRUE(target.FindConnection(2)->IsEqualTo(second));

    // A message for a connection the list lacks is left out, counted as skipped, and the
    // upload goes on.
    const int32_t skipped = message->GetLeftOutCount();
    EXPECT_TRUE(receive(*message, target, "NC", "Other\n", 4));
    EXPECT_EQ(message->GetLeftOutCount(), skipped + 1);
    EXPECT_EQ(target.GetCount(), 2);
}

TEST_F(NetTransfer, AccountsSendTheRightsTheirVersionOffersAndReadEmptyMasksAsDefaults)
{
    struct Case {
        int32_t model;
        std::string mask;
    };
    for (const Case& c : std::vector<Case>{{kBaseModel, "3"}, {kNewerModel, "11"}}) {
        SCOPED_TRACE(c.model);
        std::unique_ptr<DProject> project = projectOf(c.model);
        CurrentProjectScope current(project.get());
        DSetupNetAccounts& accounts = *GetSetupNetAccounts();
        auto account = std::make_unique<DSetupNetAccount>();
        account->username.SetText("operator");
        account->password.SetText("pw");
        account->SetAccessRight(3, true);
        ASSERT_TRUE(accounts.AddTail(account.release()));
        const size_t before = sent("NA").size();
        std::unique_ptr<TransferMessage> message = openMessage(*project);
        ASSERT_TRUE(accounts.Compile(*message));
        const auto frames = sent("NA");
        ASSERT_EQ(frames.size(), before + 1);
        EXPECT_EQ(frames.back().second, "operator\npw\n" + c.mask + "\n");

        std::unique_ptr<DProject> fresh = projectOf(c.model);
        CurrentProjectScope freshCurrent(fresh.get());
        DSetupNetAccounts& target = *GetSetupNetAccounts();
        ASSERT_TRUE(receive(*message, target, "NA", frames.back().second, 0));
        ASSERT_TRUE(receive(*message, target, "NA", "guest\n\n\n", 1));
        ASSERT_EQ(target.GetCount(), 2);
        auto* guest = target.FindAccount("guest");
        ASSERT_NE(guest, nullptr);
        EXPECT_TRUE(guest->accessRights[0].GetValue());
        EXPECT_TRUE(guest->accessRights[1].GetValue());
        EXPECT_EQ(target.FindAccount("operator")->password.Get(), "pw");
        EXPECT_EQ(target.FindAccount("operator")->accessRights[3].GetValue(), c.model == kNewerModel);
    }
}

TEST_F(NetTransfer, ARecordThatDoesNotFitIsNotSentAndFailsWithStatus38)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    // Without the mend the writers answered false with their phase status, so the
    // download went on and ended as a success without the record.
    GetSetupNetConnections()->FindConnection(1)->connectionName.SetText(std::string(5000, 'n'));
    auto account = std::make_unique<DSetupNetAccount>();
    account->username.SetText(std::string(5000, 'u'));
    ASSERT_TRUE(GetSetupNetAccounts()->AddTail(account.release()));
    auto& www = static_cast<DSetupNetServiceWWWServer&>(*GetSetupNetServices()->FindService(129));
    www.userName.SetText(std::string(5000, 'w'));

    std::unique_ptr<TransferMessage> message = openMessage(*project);
    EXPECT_FALSE(GetSetupNetConnections()->Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_EQ(message->currentItem, "Network connection 1");
    EXPECT_FALSE(GetSetupNetAccounts()->Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_EQ(message->currentItem, "Net account " + std::string(5000, 'u'));
    EXPECT_FALSE(GetSetupNetServices()->Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_EQ(message->currentItem, "WWW Server");
    EXPECT_TRUE(sent("NC").empty());
    EXPECT_TRUE(sent("NA").empty());
    // The web server heads the list: no service went out after it.
    EXPECT_TRUE(sent("NS").empty());
}

TEST_F(NetTransfer, ARefusedOrUnansweredMessageLeavesStatus38)
{
    std::unique_ptr<DProject> project = projectOf(kBaseModel);
    CurrentProjectScope current(project.get());
    std::unique_ptr<TransferMessage> message = openMessage(*project);
    terminal.ScriptReplies({Reply::Refuse, Reply::Refuse});
    // The connection writer stops at the first refusal.
    EXPECT_FALSE(GetSetupNetConnections()->Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    // The service writer goes on: every service is offered, and the status stays 38.
    terminal.ScriptReplies({Reply::Silent, Reply::Silent});
    message->SetReplyTimeout(300);
    GetSetupNetServices()->Compile(*message);
    EXPECT_EQ(message->status, TransferStatus::Error);
    std::set<std::string> codes;
    for (const auto& [sequence, data] : sent("NS"))
        codes.insert(data.substr(0, 2));
    EXPECT_EQ(codes, (std::set<std::string>{"AT", "JC", "JS", "TC"}));
}

} // namespace
} // namespace td::test
