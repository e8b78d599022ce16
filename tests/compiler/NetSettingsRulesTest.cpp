// The rules of the network settings converters on real terminal models whose controller
// runs the converter test plug-in (bit "M<n>", word "D<n>"), loaded with dlopen: versions
// per model, offered services and rights, defaults, sizes, and every check with its code
// and field.

#include "SetupRulesFixture.h"

#include "compiler/settings/TOSetupNetAccount.h"
#include "compiler/settings/TOSetupNetConnection.h"
#include "compiler/settings/TOSetupNetService.h"
#include "core/Validation.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"

namespace td::test {
namespace {

// Checks the network converters through the setup objects they serve. Each test opens a model,
// takes the converters that go with it, fills in services, connections or accounts, and compares
// the returned code, failing field or size with a table or a sum. The service rules also depend on
// project-wide state, namely the address of connection 1 and the port selection, which the tests
// change in place. The steps of the service test therefore build on each other: ports start
// unassigned, and services are reset with Init between cases while the address stays.
DPortSel& portSelection()
{
    // Needs an open project whose setup has the port selection member. The reference points into
    // that setup, so a port set through it affects every later check until it is set back.
    return *dynamic_cast<DPortSel*>(dynamic_cast<DSetup*>(GetProjectSetup())->GetMember(DSetup::PortSel));
}

// A missing converter gives the empty text, so a comparison fails with a readable message instead
// of calling through null.
std::string nameOf(TObject* converter)
{
    return converter ? converter->GetClassName() : "";
}

TEST_F(SetupRules, NetworkConvertersFollowTheModelTableWithTheirServicesAndRights)
{
    struct Case {
        const char* model;
        const char* version;  // "" for no converter
        std::vector<int32_t> services;
        int32_t rights;
        int32_t textLength;
        bool signals;
    };
    // The last two models share a converter version but not a text length, 20 against 50, so the
    // length depends on the model and not on the version alone.
    const std::vector<Case> cases = {
        {"TAVIRO70_200", "", {119, 121, 122, 123}, 2, 20, false},
        {"TAVIRO70_300", "_Q900_500", {119, 121, 122, 123, 124, 125, 127, 129}, 4, 20, true},
        {"TAVIRO30_410", "_Q900_500", {119, 121, 122, 123, 124, 125, 127, 129}, 4, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Open the model before fetching anything from it: the terminal, the converters and the
        // field support checked below all differ from one pass to the next.
        OpenModel(c.model);
        Terminal& terminal = *GetCurrentTerminal();
        // An empty version expects the plain class name without a suffix. A null converter would
        // give an empty name and fail here.
        EXPECT_EQ(nameOf(terminal.GetTOSetupNetService()), std::string("TOSetupNetService") + c.version);
        EXPECT_EQ(nameOf(terminal.GetTOSetupNetConnection()), std::string("TOSetupNetConnection") + c.version);
        EXPECT_EQ(nameOf(terminal.GetTOSetupNetAccount()), std::string("TOSetupNetAccount") + c.version);
        TOSetupNetService& services = *DSetupNetService::Converter();
        std::vector<int32_t> offered;
        // The scan runs one type past each end of the tables, 118 and 130, so wrongly offered
        // neighbours show up too. It goes upwards because the vectors are compared in order.
        for (int32_t type = 118; type <= 130; ++type)
            if (services.IsServiceSupported(type))
                offered.push_back(type);
        EXPECT_EQ(offered, c.services);
        EXPECT_EQ(services.GetMaxClients(), 20);
        EXPECT_EQ(services.IsServerClockSyncSelectable(), !c.signals);
        int32_t rights = 0;
        // Six candidates are tried, including -1, and only the number accepted is compared: 2 on
        // the first model, 4 on the others. Which ones were accepted is not checked.
        for (int32_t n = -1; n <= 4; ++n)
            rights += DSetupNetAccount::Converter()->IsAccessRightSupported(n) ? 1 : 0;
        EXPECT_EQ(rights, c.rights);
        EXPECT_EQ(DSetupNetAccount::Converter()->GetMaxTextLength(), c.textLength);
        EXPECT_EQ(DSetupNetConn::Converter()->GetMaxTextLength(), c.textLength);
        DSetupNetConn connection;
        EXPECT_EQ(connection.connectSignal.IsSupported(), c.signals);
        EXPECT_EQ(DSetupNetConn::Converter()->SupportsConnectAtBoot(connection.connectAtBoot), c.signals);
    }
}

TEST_F(SetupRules, TheVersionNoModelSelectsOffersTransparentModeAndThreeClients)
{
    OpenModel("TAVIRO70_300");
    // Built by hand on the open terminal, because asking this model for its converter would give
    // the _Q900_500 version instead.
    TOSetupNetService_Q150ET converter(GetCurrentTerminal());
    EXPECT_TRUE(converter.IsServiceSupported(124));
    EXPECT_FALSE(converter.IsServiceSupported(125));
    EXPECT_FALSE(converter.IsServiceSupported(127));
    EXPECT_EQ(converter.GetMaxClients(), 3);
    DSetupNetServiceJDTPServer server;
    converter.SetDefaults(server);
    // The default follows this converter's own limit of 3, not the 20 reported by the converters
    // the models select.
    EXPECT_EQ(server.maxClients.GetValue(), 3u);
}

TEST_F(SetupRules, ServiceChecksReportTheirCodeOnTheFailingField)
{
    OpenModel("TAVIRO70_300");
    TOSetupNetService& rules = *DSetupNetService::Converter();
    DSetupNetServices& services = *GetSetupNetServices();
    DSetupNetConn& own = *GetSetupNetConnections()->FindConnection(1);
    own.terminalAddress.SetText("10.0.0.9");
    struct Case {
        const char* name;
        int32_t type;
        std::function<DDataField*(DSetupNetService&)> set;  // the field expected to fail
        int32_t code;
    };
    // The cast is unchecked, so use this only in rows of type 122. The explicit reference return
    // type is needed: a deduced one would return a copy, and the rows would then change that copy
    // instead of the service.
    auto jdtpClient = [](DSetupNetService& s) -> DSetupNetServiceJDTPClient& {
        return static_cast<DSetupNetServiceJDTPClient&>(s);
    };
    // The port rows bracket the upper limit: 9999 passes and 10000 gives 1004, while 0 gives 1003.
    // The clock server rows use the same two codes for too low and too high.
    const std::vector<Case> cases = {
        {"port 0", 119, [](DSetupNetService& s) { s.port.SetValue(0); return &s.port; }, 1003},
        {"port 9999", 119, [](DSetupNetService& s) { s.port.SetValue(9999); return nullptr; }, 0},
        {"port 10000", 119, [](DSetupNetService& s) { s.port.SetValue(10000); return &s.port; }, 1004},
        {"server word register", 121,
         [](DSetupNetService& s) {
             static_cast<DSetupNetServiceJDTPServer&>(s).dataRegIO.SetText("D5");
             return nullptr;
         },
         0},
        {"server bit register", 121,
         [](DSetupNetService& s) {
             auto& f = static_cast<DSetupNetServiceJDTPServer&>(s).dataRegIO;
             f.SetText("M5");
             return &f;
         },
         1012},
        {"client refused register", 122,
         [&](DSetupNetService& s) {
             // Q5 is neither a bit nor a word of the test plug-in, so the address itself is
             // refused with 1009. M5 in the row above is a valid address of the wrong kind and
             // gives 1012.
             jdtpClient(s).ctrlRegIO.SetText("Q5");
             return &jdtpClient(s).ctrlRegIO;
         },
         1009},
        {"clock server 0", 122,
         [&](DSetupNetService& s) {
             jdtpClient(s).clockServer.SetValue(0);
             return &jdtpClient(s).clockServer;
         },
         1003},
        {"clock server 17", 122,
         [&](DSetupNetService& s) {
             // Clock servers are numbered from 1 while the servers array is indexed from 0, so 17
             // is one past the sixteenth entry, servers[15].
             jdtpClient(s).clockServer.SetValue(17);
             return &jdtpClient(s).clockServer;
         },
         1004},
        {"clock server unused without sync", 122,
         [&](DSetupNetService& s) {
             // The same 17 passes once the sync is off, so the number counts only while the sync
             // is on. The two rows before this one rely on Init leaving it on.
             jdtpClient(s).clockSync.SetValue(false);
             jdtpClient(s).clockServer.SetValue(17);
             return nullptr;
         },
         0},
        {"duplicate servers", 122,
         [&](DSetupNetService& s) {
             jdtpClient(s).servers[1].SetText("10.0.0.2");
             // The two equal entries need not be adjacent, and the later one, 6, is the one
             // reported.
             jdtpClient(s).servers[6].SetText("10.0.0.2");
             return &jdtpClient(s).servers[6];
         },
         kValidationOwnMessage},
        {"own address while its connection has no port", 122,
         [&](DSetupNetService& s) {
             // Passes only because connection 1 has no port yet. The same address in the same
             // entry gives 1079 further down, after a port is assigned.
             jdtpClient(s).servers[15].SetText("10.0.0.9");
             return nullptr;
         },
         0},
        {"FTP texts of 40", 125,
         [](DSetupNetService& s) {
             // Both texts are filled to 40 at once to show that the limit applies to each text and
             // not to their sum of 80.
             static_cast<DSetupNetServiceFTPServer&>(s).preLoginText.SetText(std::string(40, 'p'));
             static_cast<DSetupNetServiceFTPServer&>(s).postLoginText.SetText(std::string(40, 'p'));
             return nullptr;
         },
         0},
        {"FTP text of 41", 125,
         [](DSetupNetService& s) {
             static_cast<DSetupNetServiceFTPServer&>(s).postLoginText.SetText(std::string(41, 'p'));
             // The overlong text is reported on the enabled field, not on the text field itself.
             return &s.enabled;
         },
         1015},
        {"transparent mode not attached", 124, [](DSetupNetService& s) { return &s.enabled; }, kValidationOwnMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows change the services in place and the loop leaves them disabled, so each row starts
        // from a reset. The service is enabled before the row's change because a disabled one
        // would pass whatever the row sets.
        services.Init();
        DSetupNetService& service = *services.FindService(c.type);
        service.enabled.SetValue(true);
        DDataField* expected = c.set(service);
        // Starts as null so that a passing row, whose expected field is null, also proves that
        // CheckAll reported no field.
        DDataField* failed = nullptr;
        EXPECT_EQ(rules.CheckAll(service, &failed), c.code);
        EXPECT_EQ(failed, expected);
        // A disabled service passes whatever it holds.
        service.enabled.SetValue(false);
        EXPECT_EQ(rules.CheckAll(service, nullptr), 0);
    }
    // The table can only see that a rule supplied its own message. The duplicate is repeated here
    // to check the text, which is read after CheckValidationCode has turned the code into false.
    services.Init();
    auto& client = static_cast<DSetupNetServiceJDTPClient&>(*services.FindService(122));
    client.enabled.SetValue(true);
    client.servers[1].SetText("10.0.0.2");
    client.servers[6].SetText("10.0.0.2");
    EXPECT_FALSE(CheckValidationCode(rules.CheckAll(client, nullptr)));
    EXPECT_EQ(GetValidationMessage(), "Duplicate JDTP server");

    // The terminal's own address on a connection with a port, in any entry, the last one
    // included (it once escaped the rule).
    portSelection().tcpipConn1Port.SetPortValue(DPortSel::PortRS232);
    for (size_t entry : {size_t(0), size_t(15)}) {
        services.Init();
        auto& fresh = static_cast<DSetupNetServiceJDTPClient&>(*services.FindService(122));
        fresh.enabled.SetValue(true);
        fresh.servers[entry].SetText("10.0.0.9");
        DDataField* failed = nullptr;
        EXPECT_EQ(rules.CheckAll(fresh, &failed), 1079) << entry;
        EXPECT_EQ(failed, &fresh.servers[entry]);
    }

    // Transparent mode attached to the port of a TCP/IP connection passes.
    portSelection().tcpipConn1Port.SetPortValue(DPortSel::PortNone);
    services.Init();
    DSetupNetService& transparent = *services.FindService(124);
    transparent.enabled.SetValue(true);
    EXPECT_FALSE(CheckValidationCode(rules.CheckAll(transparent, nullptr)));
    EXPECT_EQ(GetValidationMessage(),
              "Transparent mode must be attached to a TCP/IP connection if transparent mode service is enabled");
    portSelection().transpModePort.SetPortValue(DPortSel::PortRS232);
    portSelection().tcpipConn1Port.SetPortValue(DPortSel::PortRS232);
    EXPECT_EQ(rules.CheckAll(transparent, nullptr), 0);
    // Releasing both ports brings the failure back without touching the service, so the check
    // reads the port selection afresh on each call.
    portSelection().transpModePort.SetPortValue(DPortSel::PortNone);
    portSelection().tcpipConn1Port.SetPortValue(DPortSel::PortNone);
    EXPECT_EQ(rules.CheckAll(transparent, nullptr), kValidationOwnMessage);
}

TEST_F(SetupRules, ConnectionChecksCoverScriptsSignalsAndUserNames)
{
    // One code per model. The base column differs from newer only in the signal rows, where that
    // model has no signals to check and returns 0. The wide column differs only for the user name
    // of 21, which fits in 50 characters.
    struct Case {
        const char* name;
        std::function<DDataField*(DSetupNetConn&)> set;
        int32_t newer;  // TAVIRO70_300
        int32_t base;   // TAVIRO70_200
        int32_t wide;   // TAVIRO30_410, 50 characters
    };
    const std::vector<Case> cases = {
        {"ten rows of 20",
         [](DSetupNetConn& c) {
             // Ten rows of 20 make exactly 200 characters, the most the whole script may hold.
             for (auto& row : c.logonScript)
                 row.SetText(std::string(20, 's'));
             return &c.logonScript[0];
         },
         0, 0, 0},
        {"201 characters in all",
         [](DSetupNetConn& c) {
             for (auto& row : c.logonScript)
                 row.SetText(std::string(20, 's'));
             // Nine rows of 20 and one of 21 make 201. The total is what fails, since a single row
             // may hold up to 31, as the next rows show. Either failure is reported on the first
             // row, whichever row is too long.
             c.logonScript[9].SetText(std::string(21, 's'));
             return &c.logonScript[0];
         },
         1015, 1015, 1015},
        {"row of 31", [](DSetupNetConn& c) { c.logonScript[4].SetText(std::string(31, 's')); return &c.logonScript[0]; },
         0, 0, 0},
        {"row of 32", [](DSetupNetConn& c) { c.logonScript[4].SetText(std::string(32, 's')); return &c.logonScript[0]; },
         1015, 1015, 1015},
        {"word as connect signal", [](DSetupNetConn& c) { c.connectSignal.SetText("D1"); return &c.connectSignal; },
         1010, 0, 1010},
        {"bit as connect signal", [](DSetupNetConn& c) { c.connectSignal.SetText("M1"); return &c.connectSignal; }, 0,
         0, 0},
        {"bit as connected signal",
         [](DSetupNetConn& c) {
             // The connected signal must be a word and the connect signal a bit, so M1 fails here
             // with 1012 although it passed as connect signal. D1 there gives 1010.
             c.connectedSignal.SetText("M1");
             return &c.connectedSignal;
         },
         1012, 0, 1012},
        {"refused connected signal",
         [](DSetupNetConn& c) {
             c.connectedSignal.SetText("Q1");
             return &c.connectedSignal;
         },
         1009, 0, 1009},
        {"user name of 21", [](DSetupNetConn& c) { c.userName.SetText(std::string(21, 'u')); return &c.userName; },
         1015, 1015, 0},
        {"user name of 51", [](DSetupNetConn& c) { c.userName.SetText(std::string(51, 'u')); return &c.userName; },
         1015, 1015, 1015},
    };
    for (const auto& [model, column] : std::vector<std::pair<const char*, int>>{
             {"TAVIRO70_300", 0}, {"TAVIRO70_200", 1}, {"TAVIRO30_410", 2}}) {
        OpenModel(model);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(model) + " " + c.name);
            DSetupNetConn connection;
            DDataField* field = c.set(connection);
            const int32_t code = column == 0 ? c.newer : column == 1 ? c.base : c.wide;
            DDataField* failed = nullptr;
            EXPECT_EQ(DSetupNetConn::Converter()->CheckAll(connection, &failed), code);
            // The setters return their field even where the row passes, because one row can fail
            // on one model and pass on another. The field is therefore compared only when a code
            // is expected.
            if (code != 0) {
                EXPECT_EQ(failed, field);
            }
        }
    }
}

TEST_F(SetupRules, AccountChecksRefuseBlankLongAndNonPrintableTexts)
{
    struct Case {
        std::string user;
        std::string password;
        int32_t code300;  // TAVIRO70_300: 20 characters
        int32_t code400;  // TAVIRO30_410: 50 characters
        bool onPassword;
    };
    // A blank user name is refused with 1039, but a blank password passes. The character rows
    // probe the edges: 0x1f and 0x80 give 1043, while 0x7f is still accepted.
    const std::vector<Case> cases = {
        {"operator", "", 0, 0, false},
        {"", "pw", 1039, 1039, false},
        {"op\x80", "pw", 1043, 1043, false},
        {"op\x1f", "pw", 1043, 1043, false},
        {"op~\x7f", "pw", 0, 0, false},
        {std::string(21, 'u'), "pw", 1015, 0, false},
        {std::string(51, 'u'), "pw", 1015, 1015, false},
        {"operator", "p\xe9", 1043, 1043, true},
        {"operator", std::string(21, 'p'), 1015, 0, true},
    };
    for (const auto& [model, newer] : std::vector<std::pair<const char*, bool>>{{"TAVIRO70_300", true},
                                                                                 {"TAVIRO30_410", false}}) {
        OpenModel(model);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(model) + " " + c.user);
            DSetupNetAccount account;
            account.username.SetText(c.user);
            account.password.SetText(c.password);
            const int32_t code = newer ? c.code300 : c.code400;
            DDataField* failed = nullptr;
            EXPECT_EQ(DSetupNetAccount::Converter()->CheckAll(account, &failed), code);
            if (code != 0) {
                EXPECT_EQ(failed, c.onPassword ? static_cast<DDataField*>(&account.password) : &account.username);
            }
        }
    }
}

TEST_F(SetupRules, SizesFollowTheFieldsThatDifferFromTheDefaults)
{
    OpenModel("TAVIRO70_300");
    Terminal& terminal = *GetCurrentTerminal();
    // The count parts and the reference size come from the terminal, so the sums below hold
    // whatever widths the model uses. The literal numbers are what the converters add themselves.
    const int32_t counts = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    const int32_t k = terminal.GetIOReferenceSize();
    TOSetupNetService& services = *DSetupNetService::Converter();
    DSetupNetServiceWWWServer www;
    www.userName.SetText("web");
    EXPECT_EQ(services.GetCompiledSize(www), 3 + 5 + counts);
    DSetupNetServiceJDTPServer server;
    // The register was never set, yet its reference size k is counted.
    EXPECT_EQ(services.GetCompiledSize(server), k + 4 + counts);
    DSetupNetServiceJDTPClient client;
    client.servers[0].SetText("1.2.3.4");
    EXPECT_EQ(services.GetCompiledSize(client), 4 + 7 + 16 * 2 + 2 * k + counts);
    DSetupNetService app(119);
    EXPECT_EQ(services.GetCompiledSize(app), 4 + counts);

    TOSetupNetConnection& connections = *DSetupNetConn::Converter();
    DSetupNetConn connection;
    // A connection that still holds its defaults costs only 2 beyond the counts, as its unchanged
    // fields add nothing.
    EXPECT_EQ(connections.GetCompiledSize(connection), 1 + counts + 1);
    // Each field set from here on adds to that empty size. A text adds its length plus 3, so "abc"
    // adds 6, written as 3 + 4 because the 4 takes in the leading 1 of the empty size. The
    // security adds 2 and the signal k + 1.
    connection.connectionName.SetText("abc");
    connection.security.SetValue(2);
    connection.connectSignal.SetText("M1");
    connection.logonScript[1].SetText("at");
    // The joined script is "at" and eight row breaks.
    EXPECT_EQ(connections.GetCompiledSize(connection), (3 + 4) + 2 + (k + 1) + (10 + 3) + counts + 1);

    DSetupNetAccount account;
    account.username.SetText("op");
    account.password.SetText("pw");
    // The two lengths of 2 are the user name and the password, and 7 is the fixed part.
    EXPECT_EQ(DSetupNetAccount::Converter()->GetCompiledSize(account), 2 + 2 + 7 + counts);
}

} // namespace
} // namespace td::test
