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
#include <tuple>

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

// A number its field cannot hold (outside the field's range or its choices, beyond 32 bits)
// would be kept cut: a setting keeps its value and the receive counts a setting left out;
// the other fields of the record are read. A number a field reads by a rule of its own (any
// number but 0 sets a flag, any protocol code but 0 is TCP) stands.
TEST_F(NetTransfer, ReceivedSettingItsFieldCannotHoldKeepsItsValueAndIsLeftOut)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    DSetupNetServices& services = *GetSetupNetServices();
    std::unique_ptr<TransferMessage> message = openMessage(*project);
    DSetupNetService& app = *services.FindService(119);
    auto& transparent = static_cast<DSetupNetServiceTranspMode&>(*services.FindService(124));
    struct ServiceCase {
        std::string record;
        bool enabled;
        uint32_t port;
        bool leftOut;
    };
    const ServiceCase serviceCases[] = {
        {"AT\n4294967296\n6001\n", false, 6001, true}, {"AT\n1\n65536\n", true, 6000, true},
        {"AT\n1\n-5\n", true, 6000, true},             {"AT\n1\n99999999999\n", true, 6000, true},
        {"AT\n7\n65535\n", true, 65535, false},
    };
    for (const ServiceCase& c : serviceCases) {
        SCOPED_TRACE(c.record);
        app.enabled.SetValue(false);
        app.port.SetValue(6000);
        message->leftOut.clear();
        ASSERT_TRUE(receive(*message, services, "NS", c.record, 0));
        EXPECT_EQ(app.enabled.GetValue(), c.enabled);
        EXPECT_EQ(app.port.GetValue(), c.port);
        ASSERT_EQ(message->GetLeftOutCount(), c.leftOut ? 1 : 0);
        if (c.leftOut) {
            EXPECT_EQ(message->leftOut[0].kind, "Setting");
        }
    }
    message->leftOut.clear();
    ASSERT_TRUE(receive(*message, services, "NS", "TW\n1\n6004\n4294967299\n", 0));
    EXPECT_EQ(transparent.protocol.GetValue(), DSetupNetServiceTranspMode::kTCP);
    EXPECT_EQ(message->GetLeftOutCount(), 0);
    // The SMTP client's connection travels as 0 or 1 (as the writer sends it, edited).
    auto& smtp = static_cast<DSetupNetServiceSMTPClient&>(*services.FindService(127));
    for (const auto& [connection, expected, leftOut] :
         std::vector<std::tuple<std::string, int32_t, bool>>{{"2", 1, true}, {"-1", 1, true}, {"4294967296", 1, true},
                                                             {"1", 2, false}}) {
        SCOPED_TRACE(connection);
        smtp.connection.SetValue(1);
        message->leftOut.clear();
        ASSERT_TRUE(receive(*message, services, "NS", "SC\n1\n25\nmail.example\n\n\n" + connection + "\n\x05", 0));
        EXPECT_EQ(smtp.connection.GetValue(), expected);
        EXPECT_EQ(smtp.mailServer.Get(), "mail.example");
        EXPECT_EQ(message->GetLeftOutCount(), leftOut ? 1 : 0);
    }

    // A connection as the writer sends it, one field edited at a time (fields counted from 1).
    DSetupNetConnections& connections = *GetSetupNetConnections();
    connections.FindConnection(1)->connectionName.SetText("Plant");
    connections.FindConnection(1)->userName.SetText("ppp");
    ASSERT_TRUE(connections.Compile(*message));
    const auto frames = sent("NC");
    ASSERT_FALSE(frames.empty());
    std::vector<std::string> fields;
    for (size_t at = 0, end; (end = frames[0].second.find('\n', at)) != std::string::npos; at = end + 1)
        fields.push_back(frames[0].second.substr(at, end - at));
    ASSERT_EQ(fields.size(), 27u) << frames[0].second;
    struct ConnectionCase {
        size_t field;
        std::string value;
        bool leftOut;
    };
    const ConnectionCase connectionCases[] = {
        {7, "4", true},   {7, "4294967299", true}, {7, "3", false},  {11, "4294967296", true},
        {11, "2", false}, {19, "3", true},         {19, "2", false}, {23, "-1", true},
        {23, "65536", true}, {23, "600", false},   {27, "-4294967296", true},
    };
    for (const ConnectionCase& c : connectionCases) {
        SCOPED_TRACE(std::to_string(c.field) + ": " + c.value);
        std::unique_ptr<DProject> fresh = projectOf(kNewerModel);
        CurrentProjectScope freshCurrent(fresh.get());
        DSetupNetConnections& target = *GetSetupNetConnections();
        const DSetupNetConn& before = *target.FindConnection(1);
        const int32_t configuration = before.configurationType.GetValue();
        const bool script = before.useLogonScript.GetValue();
        const int32_t security = before.security.GetValue();
        const uint32_t idle = before.modemDisconnectIdle.GetValue();
        const bool gateway = before.useRemoteAsGW.GetValue();
        std::string record;
        for (size_t n = 0; n < fields.size(); ++n)
            record += (n + 1 == c.field ? c.value : fields[n]) + "\n";
        message->leftOut.clear();
        ASSERT_TRUE(receive(*message, target, "NC", record, 0));
        const DSetupNetConn& read = *target.FindConnection(1);
        EXPECT_EQ(read.connectionName.Get(), "Plant");
        EXPECT_EQ(read.userName.Get(), "ppp");
        ASSERT_EQ(message->GetLeftOutCount(), c.leftOut ? 1 : 0);
        if (c.leftOut) {
            EXPECT_EQ(message->leftOut[0].kind, "Setting");
            // The refused field keeps the value the project had.
            EXPECT_EQ(read.configurationType.GetValue(), configuration);
            EXPECT_EQ(read.useLogonScript.GetValue(), script);
            EXPECT_EQ(read.security.GetValue(), security);
            EXPECT_EQ(read.modemDisconnectIdle.GetValue(), idle);
            EXPECT_EQ(read.useRemoteAsGW.GetValue(), gateway);
        }
    }
    std::unique_ptr<DProject> fresh = projectOf(kNewerModel);
    CurrentProjectScope freshCurrent(fresh.get());
    std::string record;
    for (size_t n = 0; n < fields.size(); ++n)
        record += (n + 1 == 23 ? std::string("600") : n + 1 == 11 ? std::string("2") : fields[n]) + "\n";
    ASSERT_TRUE(receive(*message, *GetSetupNetConnections(), "NC", record, 0));
    EXPECT_EQ(GetSetupNetConnections()->FindConnection(1)->modemDisconnectIdle.GetValue(), 600u);
    EXPECT_TRUE(GetSetupNetConnections()->FindConnection(1)->useLogonScript.GetValue());
}

// An account whose rights mask lies beyond 32 bits would read as every right given: it is
// left out and told with its number in the list, and the accounts after it are read.
TEST_F(NetTransfer, AccountWithAMaskBeyond32BitsIsLeftOutAndTheNextRead)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    DSetupNetAccounts& accounts = *GetSetupNetAccounts();
    std::unique_ptr<TransferMessage> message = openMessage(*project);
    message->leftOut.clear();
    const int32_t count = accounts.GetCount();
    ASSERT_TRUE(receive(*message, accounts, "NA", "first\npw\n1\n", 0));
    for (const char* mask : {"4294967297", "-4294967297"}) {
        SCOPED_TRACE(mask);
        ASSERT_TRUE(receive(*message, accounts, "NA", std::string("operator\npw\n") + mask + "\n", 1));
    }
    ASSERT_TRUE(receive(*message, accounts, "NA", "guest\n\n8\n", 2));
    ASSERT_EQ(accounts.GetCount(), count + 2);
    EXPECT_EQ(accounts.FindAccount("operator"), nullptr);
    ASSERT_NE(accounts.FindAccount("guest"), nullptr);
    EXPECT_TRUE(accounts.FindAccount("guest")->accessRights[3].GetValue());
    EXPECT_FALSE(accounts.FindAccount("guest")->accessRights[0].GetValue());
    ASSERT_EQ(message->GetLeftOutCount(), 2);
    for (int32_t n = 0; n < 2; ++n) {
        EXPECT_EQ(message->leftOut[n].kind, "Net account");
        EXPECT_EQ(message->leftOut[n].number, count + 2 + n);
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
