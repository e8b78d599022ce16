// The network services, TCP/IP connections and accounts of a project: the lists a model
// starts with, what a change of model adds, keeps and removes, the list walks, and real
// project files of both converter versions that reopen equal and save the same bytes.

#include "ProjectFileFixture.h"

#include "support/NetSettingsModels.h"
#include "support/PrintCanvas.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

// Keeps the list's own order and never sorts, so the tests can compare the result with an exact
// sequence of ids and catch a service in the wrong place as well as a missing one.
std::vector<int32_t> typesOf(DContainer& list)
{
    std::vector<DBase*> children;
    list.CollectChildren(children);
    std::vector<int32_t> types;
    for (DBase* child : children)
        types.push_back(child->GetTypeId());
    return types;
}

// The lines of the subsections named keyword, all of them, in file order.
std::vector<std::string> sectionLines(const std::string& text, const std::string& keyword)
{
    // Lines of several subsections with the same keyword land in one vector with nothing between
    // them. A count over the result therefore covers, for example, both connections of a project
    // together.
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const size_t open = line.find("[[");
        // Every line holding "[[" decides anew whether the following lines are collected, so a
        // subsection of another name ends the one before. For "[[NetConn]]" the name starts at
        // offset 2 and ends before the first "]" at 9, which gives "NetConn".
        if (open != std::string::npos) {
            const size_t start = line.find_first_not_of('[', open);
            inside = line.substr(start, line.find(']') - start) == keyword;
        } else if (inside && !line.empty()) {
            // Leading blanks are dropped so that the tests can compare whole lines such as
            // "Password=pw 1" whatever their indentation. Blanks inside the value stay.
            lines.push_back(line.substr(line.find_first_not_of(' ')));
        }
    }
    return lines;
}

// The setup accessors take no project and work on the current one, so each test holds a
// CurrentProjectScope while it uses them. The scope is declared after its project and is thus
// destroyed first, while the project still exists.
class NetSettings : public ProjectFile {
protected:
    // The project is current only while it is being built. The scope ends on return, so the caller
    // has to open its own before using an accessor.
    std::unique_ptr<DProject> projectOf(int32_t model)
    {
        auto project = std::make_unique<DProject>(model, &kSample);
        CurrentProjectScope current(project.get());
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns a pointer.
        EXPECT_TRUE(project->CreateParts(0));
        // The services get an explicit Init here. The connections get none, although the tests
        // rely on connections 1 and 2 being there once this function returns.
        GetSetupNetServices()->Init();
        return project;
    }

    // Every list filled away from its defaults.
    static void populate()
    {
        // Works on the current project, so the caller must hold a scope. The file and print tests
        // spell out the values set here, so a change here needs the same change there.
        DSetupNetServices& services = *GetSetupNetServices();
        // The children are first collected into a vector, which the range-for keeps alive for the
        // whole loop, so the loop walks this copy of the pointers and not the list itself.
        for (DBase* child : [&] {
                 std::vector<DBase*> c;
                 services.CollectChildren(c);
                 return c;
             }()) {
            auto& service = static_cast<DSetupNetService&>(*child);
            // Flipping the flag and shifting the port moves each service off its default whatever
            // that default is. Service 123 starts enabled on port 6001 and becomes disabled on
            // 6101, as the print test expects.
            service.enabled.SetValue(!service.enabled.GetValue());
            service.port.SetValue(service.port.GetValue() + 100);
        }
        // The array counts from 0 and the server numbers from 1, so these two entries are servers
        // 2 and 16, the latter being the last number. The gap between them shows that entries keep
        // their place.
        auto& client = static_cast<DSetupNetServiceJDTPClient&>(*services.FindService(122));
        client.servers[1].SetText("10.0.0.2");
        client.servers[15].SetText("10.0.0.16");
        client.clockServer.SetValue(2);
        // Only the newer model offers service 127. On the base model the cast yields null and the
        // block is skipped, so the same function serves both models.
        if (auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(services.FindService(127))) {
            smtp->mailServer.SetText("mail.plant.example");
            // An ANSI e-acute stays as it is in the file.
            smtp->addresses[2].SetText("caf\xe9@plant.example");
        }
        // Looked up by connection number and not by position, since the order in the list need not
        // follow the numbers.
        DSetupNetConn& second = *GetSetupNetConnections()->FindConnection(2);
        second.connectionName.SetText("Dial-up");
        second.userName.SetText("line2");
        second.password.SetText("s3cret");
        // Row index 1 stays empty between two filled rows, which lets the print test show that an
        // empty row is left out without renumbering the next. The script is filled but not
        // switched on, as useLogonScript is left alone.
        second.logonScript[0].SetText("ATZ");
        second.logonScript[2].SetText("CONNECT");
        second.actAsServer.SetValue(5);
        // Differs from the default PAP and appears in the print-out as CHAP.
        second.security.SetValue(2);
        auto account = std::make_unique<DSetupNetAccount>();
        account->username.SetText("operator");
        account->password.SetText("pw 1");
        // Index 3 lies beyond the two rights of the base model. Setting it on both models lets the
        // print test show that a right that is set but not offered is not printed.
        account->SetAccessRight(3, true);
        // The list takes over the account through release(). A failed ASSERT leaves only this
        // function, and the calling test carries on.
        ASSERT_TRUE(GetSetupNetAccounts()->AddTail(account.release()));
    }
};

TEST_F(NetSettings, AFreshListHoldsTheOfferedServicesInDescendingTypeOrderWithTheirDefaults)
{
    // The newer model has the four services of the base model plus 124, 125, 127 and 129. The
    // exact comparison below covers both the selection and the descending order.
    struct Case {
        int32_t model;
        std::vector<int32_t> types;
    };
    for (const Case& c : std::vector<Case>{{kBaseModel, {123, 122, 121, 119}},
                                           {kNewerModel, {129, 127, 125, 124, 123, 122, 121, 119}}}) {
        SCOPED_TRACE(c.model);
        std::unique_ptr<DProject> project = projectOf(c.model);
        CurrentProjectScope current(project.get());
        DSetupNetServices& services = *GetSetupNetServices();
        EXPECT_EQ(typesOf(services), c.types);
        auto& app = *services.FindService(119);
        EXPECT_TRUE(app.enabled.GetValue());
        EXPECT_EQ(app.port.GetValue(), 6000u);
        auto& server = static_cast<DSetupNetServiceJDTPServer&>(*services.FindService(121));
        EXPECT_FALSE(server.enabled.GetValue());
        EXPECT_EQ(server.port.GetValue(), 6002u);
        EXPECT_TRUE(server.clockSync.GetValue());
        // The converter's limit of 20 clients is capped at 8.
        EXPECT_EQ(server.maxClients.GetValue(), 8u);
        auto& client = static_cast<DSetupNetServiceJDTPClient&>(*services.FindService(122));
        EXPECT_EQ(client.clockServer.GetValue(), 1u);
        auto& control = *services.FindService(123);
        EXPECT_TRUE(control.enabled.GetValue());
        EXPECT_EQ(control.port.GetValue(), 6001u);
        // This block and the similar ones below do nothing on the base model. Whether a service is
        // present at all is settled by the comparison of type ids above, not here.
        if (auto* ftp = dynamic_cast<DSetupNetServiceFTPServer*>(services.FindService(125))) {
            EXPECT_EQ(ftp->port.GetValue(), 21u);
            EXPECT_EQ(ftp->dataPort.GetValue(), 20u);
            EXPECT_EQ(ftp->connectionTimeOut.GetValue(), 10);
        }
        if (auto* transparent = dynamic_cast<DSetupNetServiceTranspMode*>(services.FindService(124))) {
            EXPECT_EQ(transparent->protocol.GetValue(), DSetupNetServiceTranspMode::kTCP);
        }
        if (auto* smtp = dynamic_cast<DSetupNetServiceSMTPClient*>(services.FindService(127))) {
            EXPECT_EQ(smtp->port.GetValue(), 25u);
            EXPECT_EQ(smtp->connection.GetValue(), 1);
        }
        if (DSetupNetService* www = services.FindService(129)) {
            EXPECT_EQ(www->port.GetValue(), 80u);
        }

        // Connections 1 and 2 with the converter's defaults; no account.
        DSetupNetConnections& connections = *GetSetupNetConnections();
        // ASSERT, because the loop below dereferences both connections and must not run when one
        // is absent.
        ASSERT_EQ(connections.GetCount(), 2);
        for (int32_t number : {1, 2}) {
            DSetupNetConn& connection = *connections.FindConnection(number);
            EXPECT_EQ(connection.terminalAddress.Get(), "192.168.1.1");
            EXPECT_EQ(connection.subnetMask.Get(), "255.255.255.0");
            EXPECT_EQ(connection.security.GetKeywordText(), "PAP");
            EXPECT_TRUE(connection.connectAtBoot.GetValue());
            EXPECT_EQ(connection.actAsServer.GetValue(), 0u);
        }
        EXPECT_EQ(GetSetupNetAccounts()->GetCount(), 0);
        // Init fills the service list with defaults but adds nothing to the account list, so the
        // count is taken both before and after the call.
        GetSetupNetAccounts()->Init();
        EXPECT_EQ(GetSetupNetAccounts()->GetCount(), 0);
    }
}

TEST_F(NetSettings, ATerminalChangeAddsNewServicesFirstAndKeepsOrRefillsTheRest)
{
    std::unique_ptr<DProject> project = projectOf(kBaseModel);
    CurrentProjectScope current(project.get());
    DSetupNetServices& services = *GetSetupNetServices();
    auto& server = static_cast<DSetupNetServiceJDTPServer&>(*services.FindService(121));
    // 5 is neither the default 8 nor 0, so finding it after the change proves that the value was
    // kept and not filled in again.
    server.maxClients.SetValue(5);
    DSetupNetConnections& connections = *GetSetupNetConnections();
    connections.FindConnection(1)->connectionName.SetText("Office");

    // The project gets the new model first and the setup is told afterwards, because the setup
    // adapts its lists to the model the project has at that moment.
    ASSERT_TRUE(project->SetTerminalAndDrivers(kNewerModel, &kSample, nullptr));
    project->GetPart(DProject::Part::Setup)->OnTerminalChange(true);
    // The four added services stand in front of the old ones. As their ids are all above 123, the
    // list is still in descending order.
    EXPECT_EQ(typesOf(services), (std::vector<int32_t>{129, 127, 125, 124, 123, 122, 121, 119}));
    // The service is looked up again instead of using the earlier reference, so the check does not
    // depend on the change keeping the same object.
    EXPECT_EQ(static_cast<DSetupNetServiceJDTPServer*>(services.FindService(121))->maxClients.GetValue(), 5u);
    EXPECT_EQ(connections.FindConnection(1)->connectionName.Get(), "Office");

    // Back on the base version the newer services go; a client count of 0 takes the limit.
    static_cast<DSetupNetServiceJDTPServer*>(services.FindService(121))->maxClients.SetValue(0);
    ASSERT_TRUE(project->SetTerminalAndDrivers(kBaseModel, &kSample, nullptr));
    project->GetPart(DProject::Part::Setup)->OnTerminalChange(true);
    EXPECT_EQ(typesOf(services), (std::vector<int32_t>{123, 122, 121, 119}));
    EXPECT_EQ(static_cast<DSetupNetServiceJDTPServer*>(services.FindService(121))->maxClients.GetValue(), 8u);
}

TEST_F(NetSettings, ConnectionsGoWithAModelWithoutThemAndComeBackFresh)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    DSetupNetConnections& connections = *GetSetupNetConnections();
    // Connection 2 gets a name and the account list an entry, so that the checks below can tell
    // lists that were emptied and built anew from lists that were merely hidden.
    connections.FindConnection(2)->connectionName.SetText("Modem");
    auto account = std::make_unique<DSetupNetAccount>();
    account->username.SetText("op");
    ASSERT_TRUE(GetSetupNetAccounts()->AddTail(account.release()));

    const int32_t withoutNetwork = TerminalCatalogue::GetModelId("TAVIRO5_100");
    ASSERT_TRUE(project->SetTerminalAndDrivers(withoutNetwork, &kSample, nullptr));
    project->GetPart(DProject::Part::Setup)->OnTerminalChange(true);
    // The containers themselves outlive the change and only their content goes, which is why the
    // reference taken before it can still be used here and after the change back.
    EXPECT_EQ(connections.GetCount(), 0);
    EXPECT_EQ(GetSetupNetAccounts()->GetCount(), 0);
    EXPECT_EQ(GetSetupNetServices()->GetCount(), 0);
    // Without converters nothing is supported, checked or compiled.
    EXPECT_FALSE(GetSetupNetServices()->IsSupportedByTerminal());
    EXPECT_FALSE(connections.IsSupportedByTerminal());
    // Built while the current model has no network. Its first right reads false here, whereas an
    // account made on the base model has that right set, so the starting values depend on the
    // current terminal.
    DSetupNetAccount orphan;
    EXPECT_FALSE(orphan.IsSupportedByTerminal());
    EXPECT_FALSE(orphan.Check(nullptr));
    EXPECT_FALSE(orphan.accessRights[0].GetValue());
    DSetupNetConn lone;
    EXPECT_FALSE(lone.Check(nullptr));
    EXPECT_EQ(lone.terminalAddress.Get(), "");

    ASSERT_TRUE(project->SetTerminalAndDrivers(kNewerModel, &kSample, nullptr));
    project->GetPart(DProject::Part::Setup)->OnTerminalChange(true);
    ASSERT_EQ(connections.GetCount(), 2);
    EXPECT_EQ(connections.FindConnection(1)->connectionNumber.GetValue(), 1u);
    // The name "Modem" is not brought back. Going through a model without network loses the user's
    // entries, and the connections return with defaults only.
    EXPECT_EQ(connections.FindConnection(2)->connectionName.Get(), "");
    EXPECT_EQ(connections.FindConnection(2)->terminalAddress.Get(), "192.168.1.1");
}

TEST_F(NetSettings, ServerAndAddressListsFillRefillAndWalkTheirUsedEntries)
{
    DSetupNetServiceJDTPClient client;
    // The walk reports its place through these two variables, and both are handed back to
    // NextServer to go on from there. The number counts from 1 and skips empty entries: servers[1]
    // and servers[4] give 2 and 5.
    DSetupNetServiceJDTPClient::JDTPServer* field = nullptr;
    int32_t number = 0;
    EXPECT_FALSE(client.FirstServer(field, number));
    client.servers[1].SetText("10.0.0.2");
    client.servers[4].SetText("10.0.0.5");
    ASSERT_TRUE(client.FirstServer(field, number));
    EXPECT_EQ(number, 2);
    ASSERT_TRUE(client.NextServer(field, number));
    EXPECT_EQ(number, 5);
    EXPECT_EQ(field->Get(), "10.0.0.5");
    EXPECT_FALSE(client.NextServer(field, number));

    // IsServerUsed holds only while the service runs.
    for (int32_t n = 0; n <= 17; ++n)
        EXPECT_FALSE(client.IsServerUsed(n)) << n;
    // With the service running, number 2 counts as used, 3 does not because its entry is empty,
    // and 17 is refused because the numbers end at 16.
    client.enabled.SetValue(true);
    EXPECT_TRUE(client.IsServerUsed(2));
    EXPECT_FALSE(client.IsServerUsed(3));
    EXPECT_FALSE(client.IsServerUsed(17));

    // The same address is accepted over and over, so duplicates are allowed and only a full list
    // ends the loop. Entries 2 and 5 are already taken and are not overwritten.
    while (client.AddServer("10.1.0.1")) {
    }
    EXPECT_FALSE(client.AddServer("10.9.9.9"));
    for (const auto& server : client.servers)
        EXPECT_NE(server.Get(), "10.9.9.9");
    // The return value is the number less one. That also holds for 17, which lies past the last
    // server, so the result alone does not tell that an entry was cleared.
    EXPECT_EQ(client.ClearServer(3), 2);
    EXPECT_EQ(client.ClearServer(17), 16);
    // The new address goes into the entry that was just freed, number 3 at index 2, as all the
    // others are in use.
    ASSERT_TRUE(client.AddServer("10.3.3.3"));
    EXPECT_EQ(client.servers[2].Get(), "10.3.3.3");
    // Numbers start at 1, so 0 is refused, and 16 leads to the last entry at index 15. The result
    // points into the client's own array and is valid only as long as the client.
    EXPECT_FALSE(client.GetServerAddressField(0, field));
    ASSERT_TRUE(client.GetServerAddressField(16, field));
    EXPECT_EQ(field, &client.servers[15]);

    DSetupNetServiceSMTPClient smtp;
    DSetupNetServiceSMTPClient::EmailAddressField* address = nullptr;
    ASSERT_TRUE(smtp.AddEmailAddress("a@x"));
    ASSERT_TRUE(smtp.AddEmailAddress("b@x"));
    // Clearing leaves a hole and does not move later addresses up. "b@x" therefore keeps number 2,
    // and the walk starts there.
    EXPECT_EQ(smtp.ClearEmailAddress(1), 0);
    ASSERT_TRUE(smtp.FirstEmailAddress(address, number));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(address->GetText(), "b@x");
    EXPECT_FALSE(smtp.NextEmailAddress(address, number));
}

TEST_F(NetSettings, ComparingServiceListsSortsBothByTypeId)
{
    std::unique_ptr<DProject> project = projectOf(kBaseModel);
    CurrentProjectScope current(project.get());
    DSetupNetServices& services = *GetSetupNetServices();
    DSetupNetServices other;
    other.Init();
    // The remainders of 123, 121, 122 and 119 by 3 are 0, 1, 2 and 2, so 121 now comes before 122.
    // The two lists hold the same services in different orders before they are compared.
    other.Sort([](DBase* const* a, DBase* const* b) { return (*a)->GetTypeId() % 3 - (*b)->GetTypeId() % 3; });
    // The comparison has a side effect: both lists are left in ascending order, including the one
    // of the project, which started as 123, 122, 121, 119.
    EXPECT_TRUE(services.CompareServices(other));
    EXPECT_EQ(typesOf(services), (std::vector<int32_t>{119, 121, 122, 123}));
    EXPECT_EQ(typesOf(other), (std::vector<int32_t>{119, 121, 122, 123}));
    // One differing port is enough to make the lists unequal. The service is found by its id, so
    // the sorting does not matter.
    other.FindService(122)->port.SetValue(1);
    EXPECT_FALSE(services.CompareServices(other));
    other.RemoveAll();
    EXPECT_FALSE(services.CompareServices(other));
}

TEST_F(NetSettings, FindAccountMatchesTheUserNameWithItsCase)
{
    std::unique_ptr<DProject> project = projectOf(kBaseModel);
    CurrentProjectScope current(project.get());
    DSetupNetAccounts& accounts = *GetSetupNetAccounts();
    auto account = std::make_unique<DSetupNetAccount>();
    account->username.SetText("operator");
    // Taken before release() empties the unique_ptr. The lookup must return this very object,
    // which shows that the list stores the account itself and not a copy.
    DSetupNetAccount* stored = account.get();
    ASSERT_TRUE(accounts.AddTail(account.release()));
    EXPECT_EQ(accounts.FindAccount("operator"), stored);
    EXPECT_EQ(accounts.FindAccount("Operator"), nullptr);

    // The base version offers two rights: the others keep their value, unoffered.
    EXPECT_TRUE(stored->accessRights[0].GetValue());
    EXPECT_TRUE(stored->accessRights[1].GetValue());
    bool value = true;
    // The stored right is made false while the variable holds true. As the variable is still true
    // after the call, GetAccessRight does not write its output for a right the model does not
    // offer.
    stored->accessRights[2].SetValue(false);
    EXPECT_FALSE(stored->GetAccessRight(2, &value));
    EXPECT_TRUE(value);
    // Setting is not limited in the same way: the value of a right that is not offered is still
    // stored, though GetAccessRight does not report it.
    stored->SetAccessRight(2, true);
    EXPECT_TRUE(stored->accessRights[2].GetValue());
    EXPECT_TRUE(stored->GetAccessRight(1, &value));
    EXPECT_TRUE(value);
}

TEST_F(NetSettings, ListsOfBothVersionsSaveReopenEqualAndSaveTheSameBytes)
{
    for (const int32_t model : {kBaseModel, kNewerModel}) {
        SCOPED_TRACE(model);
        std::unique_ptr<DProject> project = projectOf(model);
        {
            // The scope covers only the filling. It closes before the save, so the first file is
            // written from a project this test no longer holds as current.
            CurrentProjectScope current(project.get());
            populate();
        }
        const auto first = m_files / "net.tdp";
        ASSERT_TRUE(WriteProjectFile(*project, first));
        const std::string text = readBytes(first);

        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_NE(reopened, nullptr);
        CurrentProjectScope current(reopened.get());
        auto* original = dynamic_cast<DSetup*>(project->GetPart(DProject::Part::Setup));
        // The accessor returns the setup of the reopened project, which is current by now, while
        // the original is reached through its own part.
        EXPECT_TRUE(GetProjectSetup()->IsEqualTo(*original));
        const auto second = m_files / "net2.tdp";
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        // The byte comparison goes further than IsEqualTo: it also covers the order of the lists
        // and the spelling of each value, and it shows that opening the file added nothing.
        EXPECT_EQ(readBytes(second), text);

        // Rights the model does not offer stay out of the file; passwords are kept.
        const auto account = sectionLines(text, "NetAccount");
        const bool allRights = model == kNewerModel;
        EXPECT_EQ(std::count(account.begin(), account.end(), "FTPRead=TRUE"), allRights ? 1 : 0);
        EXPECT_EQ(std::count(account.begin(), account.end(), "Password=pw 1"), 1);
        const auto connection = sectionLines(text, "NetConn");
        // sectionLines joins both connections, so a count of one also says that connection 1 does
        // not carry the password of connection 2.
        EXPECT_EQ(std::count(connection.begin(), connection.end(), "Password=s3cret"), 1);
        // Script rows are numbered from 0 in the file, so logonScript[2] is written as
        // LogonScript_2. The print-out counts the same row as 3, and the servers below count from
        // 1 in the file too.
        EXPECT_EQ(std::count(connection.begin(), connection.end(), "LogonScript_2=CONNECT"), 1);
        // Only the key is matched, because the value does not matter here. Each of the two
        // connections writes one such line on the newer model and none on the base model.
        EXPECT_EQ(std::count_if(connection.begin(), connection.end(),
                                [](const std::string& line) { return line.rfind("ConnectSignal=", 0) == 0; }),
                  allRights ? 2 : 0);
        const auto client = sectionLines(text, "NetServiceJDTPClnt");
        EXPECT_EQ(std::count(client.begin(), client.end(), "JDTPServer_16=10.0.0.16"), 1);
    }
}

// Each expected line appears, in this order, among the printed lines.
void expectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected)
{
    // The search goes on from the last match, so other lines may stand in between but an earlier
    // line is never found again. A miss stops this helper before the end iterator is used, and the
    // calling test continues.
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << line;
    }
}

TEST_F(NetSettings, PrintOutsFollowTheListsWithPasswordsMasked)
{
    std::unique_ptr<DProject> project = projectOf(kBaseModel);
    CurrentProjectScope current(project.get());
    populate();
    DSetupNetConn& second = *GetSetupNetConnections()->FindConnection(2);

    const std::vector<std::string> services = PrintedLines(*GetSetupNetServices());
    ASSERT_GE(services.size(), 2u);
    EXPECT_EQ(services[0], "===");
    EXPECT_EQ(services[1], "# Network services");
    // The ports are the defaults plus 100 and the flags are the flipped defaults from populate().
    // The titles follow the list order 123, 122, 121, 119.
    expectInOrder(services, {"Terminal Controller", "Service port\t: 6101", "Service enabled\t: NO",
                             "Request authentication:\t: NO", "JDTP Client", "Service port\t: 6102",
                             "Service enabled\t: YES", "    JDTP Servers", "Server 2\t: 10.0.0.2",
                             "Server 16\t: 10.0.0.16", "JDTP Server", "Application transfer server"});

    const std::vector<std::string> connections = PrintedLines(*GetSetupNetConnections());
    // "Dial-up" is the name of connection 2 alone, so the lines expected after it cannot be met by
    // lines printed earlier.
    expectInOrder(connections,
                  {"===", "# Network connections", "Network connection", "Connection name\t: Dial-up",
                   "Host configuration\t: Manual", "Terminal address\t: 192.168.1.1", "User name\t: line2",
                   "Password\t: ********", "Connect at boot\t: YES", "Use logon script\t: NO",
                   "Use remote address as gateway\t: NO", "PPP - Login verification method\t: CHAP",
                   "Act as\t: Both", "Remote address\t: 0.0.0.0", "Local address\t: 0.0.0.0"});
    // expectInOrder lets additional lines pass, so what must not be printed needs a check over all
    // the lines.
    for (const std::string& line : connections) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos);
        // Without a logon script no rows are printed.
        EXPECT_EQ(line.rfind("Script row", 0), std::string::npos);
    }
    second.useLogonScript.SetValue(true);
    // An empty row prints no line, as any labelled line without a value.
    const std::vector<std::string> withScript = PrintedLines(second);
    // Printed rows count from 1, so indexes 0 and 2 appear as rows 1 and 3. The empty row keeps
    // its number although it is not printed.
    expectInOrder(withScript, {"Script row 1\t: ATZ", "Script row 3\t: CONNECT"});
    for (const std::string& line : withScript)
        EXPECT_NE(line.rfind("Script row 2", 0), 0u) << line;

    // The base version offers two rights: only they are printed.
    const std::vector<std::string> accounts = PrintedLines(*GetSetupNetAccounts());
    // The whole output is compared, so a line for the right at index 3, which populate() has set,
    // would fail here.
    EXPECT_EQ(accounts, (std::vector<std::string>{"===", "# Network accounts", "Net account",
                                                  "User name\t: operator", "Password\t: ********",
                                                  "Serial connect\t: Enabled", "Terminal controller\t: Enabled"}));
    DSetupNetAccounts empty;
    // An empty list prints nothing at all, not even its separator and heading.
    EXPECT_TRUE(PrintedLines(empty).empty());
}

TEST_F(NetSettings, ThePortSelectionSwitchesTheTransparentModeServiceWithItsConnection)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    CurrentProjectScope current(project.get());
    auto& ports = *dynamic_cast<DPortSel*>(dynamic_cast<DSetup*>(GetProjectSetup())->GetMember(DSetup::PortSel));
    // One reference serves both checks, so the update has to switch the existing service in the
    // list and not replace it.
    DSetupNetService& transparent = *GetSetupNetServices()->FindService(DSetupNetService::kTranspMode);
    ports.tcpipConn1Port.SetPortValue(DPortSel::PortRS232);
    ports.transpModePort.SetPortValue(DPortSel::PortRS232);
    ports.UpdateTranspModeService();
    EXPECT_TRUE(transparent.enabled.GetValue());
    // The transparent mode port still has its RS232 setting. Taking the port away from TCP/IP
    // connection 1 alone is enough to switch the service off.
    ports.tcpipConn1Port.SetPortValue(DPortSel::PortNone);
    ports.UpdateTranspModeService();
    EXPECT_FALSE(transparent.enabled.GetValue());
}

TEST_F(NetSettings, AFileWithOnlyConnectionTwoKeepsItAndGainsConnectionOneAfterIt)
{
    std::unique_ptr<DProject> project = projectOf(kNewerModel);
    {
        CurrentProjectScope current(project.get());
        DSetupNetConnections& connections = *GetSetupNetConnections();
        DContainer::Position at = connections.Find(connections.FindConnection(1));
        // Removing connection 1 leaves a list whose only entry has number 2, a case where number
        // and position differ.
        ASSERT_TRUE(connections.RemoveAt(at));
        connections.FindConnection(2)->connectionName.SetText("Second");
    }
    const auto path = m_files / "second.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, path));
    const auto written = sectionLines(readBytes(path), "NetConn");
    EXPECT_EQ(std::count(written.begin(), written.end(), "ConnectionNumber=2"), 1);
    // Saving writes the list as it stands. The missing connection is not added on the way out,
    // only when the file is opened.
    EXPECT_EQ(std::count(written.begin(), written.end(), "ConnectionNumber=1"), 0);

    // Opening a project adapts it to its terminal, which completes the list at its end.
    std::unique_ptr<DProject> reopened = OpenProjectFile(path);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    DSetupNetConnections& connections = *GetSetupNetConnections();
    ASSERT_EQ(connections.GetCount(), 2);
    // The connection from the file stays in front and the added one follows it, so the first entry
    // has number 2. Code that needs a certain connection has to go by FindConnection and not by
    // position.
    auto* first = dynamic_cast<DSetupNetConn*>(connections.GetFirst());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->connectionNumber.GetValue(), 2u);
    EXPECT_EQ(first->connectionName.Get(), "Second");
    EXPECT_EQ(connections.FindConnection(1)->terminalAddress.Get(), "192.168.1.1");

    // A third connection read from a file stays.
    auto third = std::make_unique<DSetupNetConn>();
    // The number is set by hand because FindConnection goes by this field, and a place at the end
    // of the list does not supply it.
    third->connectionNumber.SetValue(3);
    ASSERT_TRUE(connections.AddTail(third.release()));
    const auto again = m_files / "third.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, again));
    std::unique_ptr<DProject> withThird = OpenProjectFile(again);
    ASSERT_NE(withThird, nullptr);
    // Opened while the scope of the reopened project is still in force, so that the accessors
    // below look at the newly opened project.
    CurrentProjectScope third3(withThird.get());
    EXPECT_EQ(GetSetupNetConnections()->GetCount(), 3);
    EXPECT_NE(GetSetupNetConnections()->FindConnection(3), nullptr);
}

} // namespace
} // namespace td::test
