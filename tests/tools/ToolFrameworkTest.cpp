// The tool framework on a fixture tool without a host: the kind, size and notification
// tables, the command table, the host's services when there is no site, and the
// registration of the tools.

#include "SatchelEnvironment.h"

#include "FixtureTool.h"
#include "IJQHelpTool.h"

using namespace td;
using namespace td::fixture;
using namespace td::testing;

// Drives one fixture tool object through three COM interfaces and checks its return codes, its out
// values and the log of handler names it keeps. SetUp creates the tool anew for each test, and
// m_tool, m_jqTool and m_commands are faces of that same object, so a call through one shows up in
// the log read through another. The log grows until a test clears it, which is why the expected
// lists depend on the order of the calls. The later tests turn to the registry: what the embedding
// face reads from the class key, and what registration wrote for the help tool.
class ToolFrameworkTest : public SatchelEnvironment {
protected:
    void SetUp() override
    {
        SatchelEnvironment::SetUp();
        m_tool = create<IFixtureTool>(CLSID_FixtureTool, IID_IFixtureTool);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the three
        // pointers without checking them again.
        ASSERT_TRUE(m_tool);
        m_tool.As(IID_IJQTool, m_jqTool);
        m_tool.As(IID_IJQCommandTarget, m_commands);
        ASSERT_TRUE(m_jqTool && m_commands);
    }

    ComPtr<IFixtureTool> m_tool;
    ComPtr<IJQTool> m_jqTool;
    ComPtr<IJQCommandTarget> m_commands;
};

TEST_F(ToolFrameworkTest, ToolTypeIsTheFirstFlagSetInItsOrder)
{
    enum : unsigned { Type2 = 1, Type0 = 2, Type3 = 4, Type4 = 8, Type5 = 16 };
    // Taken together the pairs fix the order 2, 4, 3, 0, 5, with type 1 when no flag is set. The
    // bit values do not follow that order: flags 12 (Type4 | Type3) give type 4, so the lowest bit
    // does not simply win, and flags 9 (Type2 | Type4) give type 2, so neither does the highest.
    const std::pair<unsigned, JQToolType> cases[] = {
        {0, JQToolType1},           {Type0 | Type5, JQToolType0}, {Type5, JQToolType5},
        {Type2 | Type4, JQToolType2}, {Type4 | Type3, JQToolType4}, {Type3 | Type0, JQToolType3},
        {Type4, JQToolType4},
    };
    for (const auto& [flags, expected] : cases) {
        m_tool->SetToolTypeFlags(flags);
        // Starts at a value that only the lone Type5 case expects, so an answer that was not
        // written fails the other cases.
        JQToolType type = JQToolType5;
        EXPECT_EQ(m_jqTool->GetToolType(&type), S_OK);
        EXPECT_EQ(type, expected) << "flags " << flags;
    }
}

TEST_F(ToolFrameworkTest, NotificationsCallTheirHandlersAndOthersNothing)
{
    // The index is the notification number. Numbers 4, 5 and 9 have no handler, yet must still
    // answer S_OK.
    const char* handlers[] = {"OnIDEClose", "OnRTEClose", "OnIDEIdle", "OnRTEIdle", nullptr,
                              nullptr,      "OnRTERunning", "OnCloseProject", "OnNewProject", nullptr};
    for (int type = 0; type <= 9; ++type) {
        m_tool->Calls().clear();
        EXPECT_EQ(m_jqTool->ToolNotification(static_cast<JQToolNotificationType>(type), nullptr), S_OK);
        if (handlers[type])
            EXPECT_EQ(m_tool->Calls(), std::vector<std::string>{handlers[type]}) << type;
        else
            EXPECT_TRUE(m_tool->Calls().empty()) << type;
    }
}

TEST_F(ToolFrameworkTest, SizeKindsAnswerTheirSizesAndOthersWriteNothing)
{
    struct Case {
        int kind;
        HRESULT result;
        int32_t a, b;
    };
    const Case cases[] = {{1, E_NOTIMPL, -7, -7}, {2, E_NOTIMPL, -7, -7}, {3, S_OK, 200, 300},
                          {4, S_OK, 300, 200},    {5, S_OK, 200, 300}};
    for (const Case& c : cases) {
        // -7 marks an untouched out value: kinds 1 and 2 must fail and leave both numbers as they
        // were.
        int32_t a = -7, b = -7;
        EXPECT_EQ(m_jqTool->GetSize(static_cast<JQToolSize>(c.kind), &a, &b), c.result) << c.kind;
        EXPECT_EQ(std::pair(a, b), std::pair(c.a, c.b)) << c.kind;
    }
}

TEST_F(ToolFrameworkTest, InitialisationTitleAndActiveObject)
{
    EXPECT_EQ(m_jqTool->InitTool(), S_OK);
    EXPECT_EQ(m_tool->Calls(), std::vector<std::string>{"OnInitTool"});
    // A non-empty start shows that the call writes the empty title itself.
    std::u16string title = u"x";
    EXPECT_EQ(m_jqTool->GetTitle(&title), S_OK);
    EXPECT_EQ(title, u"");
    EXPECT_EQ(m_jqTool->UpdateCmdUI(), E_NOTIMPL);

    EXPECT_EQ(m_jqTool->SetActiveObject(m_tool.Get()), S_OK);
    IUnknown* active = nullptr;
    EXPECT_EQ(m_jqTool->GetActiveObject(&active), S_OK);
    EXPECT_EQ(active, static_cast<IUnknown*>(m_tool.Get()));
    EXPECT_EQ(m_jqTool->SetActiveObject(nullptr), S_OK);
    EXPECT_EQ(m_jqTool->GetActiveObject(&active), S_OK);
    // The variable still held the tool from the query before, so null here means that the call
    // wrote it.
    EXPECT_EQ(active, nullptr);
    // Setting and clearing the object each log one change; the title, the update and the two
    // queries log nothing.
    EXPECT_EQ(m_tool->Calls(), (std::vector<std::string>{"OnInitTool", "OnActiveObjectChanged", "OnActiveObjectChanged"}));
}

TEST_F(ToolFrameworkTest, CommandsRunTheFirstRowWithAHandlerAndUpdateEveryRow)
{
    EXPECT_EQ(m_commands->DoCommand(kDuplicateCommand), S_OK);
    // Two rows share this id. Running it reaches only the second one's handler, while the update
    // further down visits both in table order.
    EXPECT_EQ(m_tool->Calls(), std::vector<std::string>{"Second"});
    m_tool->Calls().clear();
    EXPECT_EQ(m_commands->DoCommand(4711), S_FALSE);
    // Id 0 is found in the table, so the answer comes from a handler and differs from the S_FALSE
    // of an unknown id.
    EXPECT_EQ(m_commands->DoCommand(0), E_NOTIMPL) << "the submenu row's default handler";
    EXPECT_TRUE(m_tool->Calls().empty());

    EXPECT_EQ(m_commands->UpdateCommandUI(kDuplicateCommand, nullptr), S_OK);
    EXPECT_EQ(m_tool->Calls(), (std::vector<std::string>{"UpdateFirst", "UpdateSecond"}));
    m_tool->Calls().clear();
    // Unlike DoCommand, an update for an unknown id counts as success.
    EXPECT_EQ(m_commands->UpdateCommandUI(4711, nullptr), S_OK);
    EXPECT_TRUE(m_tool->Calls().empty());
}

TEST_F(ToolFrameworkTest, WithoutASiteEveryHostServiceFailsWithANullAnswer)
{
    for (int index = 0; index <= 9; ++index) {
        // Any non-null address will do as a start value; it is never dereferenced and must be
        // overwritten with null even though the call fails.
        IUnknown* out = reinterpret_cast<IUnknown*>(&index);
        EXPECT_TRUE(FAILED(m_tool->IdeCall(index, IID_IJQHelpTool, &out))) << index;
        EXPECT_EQ(out, nullptr) << index;
    }
    ComPtr<IJQMainMenu> menu;
    EXPECT_EQ(m_commands->GetMainMenu(menu.Put()), E_FAIL);
    EXPECT_EQ(m_commands->AddMenuItems(), E_FAIL);
    EXPECT_FALSE(m_tool->MenuItemsAdded());
    // Adding failed, so there is nothing to take away, and that is S_FALSE rather than an error.
    EXPECT_EQ(m_commands->RemoveMenuItems(), S_FALSE);
    EXPECT_EQ(m_tool->MessageBox("text", "caption", 0), 0) << "no widget application: no box";
}

TEST_F(ToolFrameworkTest, EmbeddingAnswersFromTheClassKey)
{
    ComPtr<IOleObject> embedded;
    ASSERT_EQ(m_tool.As(IID_IOleObject, embedded), S_OK);
    CLSID clsid;
    EXPECT_EQ(embedded->GetUserClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_FixtureTool);
    EXPECT_EQ(embedded->GetUserClassID(nullptr), E_POINTER);
    std::u16string type;
    EXPECT_EQ(embedded->GetUserType(USERCLASSTYPE_FULL, &type), S_OK);
    EXPECT_EQ(type, u"Fixture Tool");
    EXPECT_EQ(embedded->GetUserType(USERCLASSTYPE_SHORT, &type), S_OK);
    EXPECT_EQ(type, u"Fixture Tool") << "no short name of its own: the full one";
    // The 2 in the key path is the value of USERCLASSTYPE_SHORT. The entry must change the short
    // name only, so the full name is asked for again afterwards.
    ComponentRegistry::SetDefault("CLSID\\" + StringFromCLSID(CLSID_FixtureTool) + "\\AuxUserType\\2", "Fixture");
    EXPECT_EQ(embedded->GetUserType(USERCLASSTYPE_SHORT, &type), S_OK);
    EXPECT_EQ(type, u"Fixture");
    EXPECT_EQ(embedded->GetUserType(USERCLASSTYPE_FULL, &type), S_OK);
    EXPECT_EQ(type, u"Fixture Tool");
    uint32_t status = 99;
    EXPECT_EQ(embedded->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
    EXPECT_EQ(status, 0u);
    // The status is stored as decimal text: 131072 is 0x20000, the OLEMISC_SETCLIENTSITEFIRST bit.
    // Before the entry exists the status is 0, not an error.
    ComponentRegistry::SetValue("CLSID\\" + StringFromCLSID(CLSID_FixtureTool) + "\\MiscStatus", "@", "131072");
    EXPECT_EQ(embedded->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
    EXPECT_EQ(status, OLEMISC_SETCLIENTSITEFIRST);
    // Again a non-null start value that is only compared, to show that a missing site is reported
    // as null with S_OK.
    IOleClientSite* site = reinterpret_cast<IOleClientSite*>(&status);
    EXPECT_EQ(embedded->GetClientSite(&site), S_OK);
    EXPECT_EQ(site, nullptr);
}

TEST_F(ToolFrameworkTest, RegistrationWritesTheClassInBothCategoriesAndTheirNames)
{
    // The id is spelled out here instead of being built from the constant, so a changed
    // CLSID_JQHelpTool cannot slip through unnoticed.
    const std::string key = "CLSID\\{293AC08F-ED25-11D4-BABA-00A02458E6C6}";
    EXPECT_EQ(ComponentRegistry::GetValue(key), "JQHelpTool Class");
    EXPECT_EQ(ComponentRegistry::GetValue(key + "\\ProgID"), "docs_viewer_addin.JQHelpTool.1");
    EXPECT_EQ(ComponentRegistry::GetValue(key + "\\VersionIndependentProgID"), "docs_viewer_addin.JQHelpTool");
    EXPECT_EQ(ComponentRegistry::GetValue(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_TRUE(ComponentRegistry::GetValue(key + "\\Programmable"));
    EXPECT_EQ(ComponentRegistry::GetValue("docs_viewer_addin.JQHelpTool\\CurVer"), "docs_viewer_addin.JQHelpTool.1");
    EXPECT_EQ(ComponentRegistry::GetValue("docs_viewer_addin.JQHelpTool.1\\CLSID"), StringFromCLSID(CLSID_JQHelpTool));
    for (const char* category : {"{87DBC091-1B77-11D4-BAB1-006097650FEB}", "{73536100-B63A-11D4-BB0E-0020AF36E641}"})
        EXPECT_TRUE(ComponentRegistry::GetValue(key + "\\Implemented Categories\\" + category)) << category;
    EXPECT_EQ(ComponentRegistry::GetValue("Component Categories\\{87DBC091-1B77-11D4-BAB1-006097650FEB}", "409"),
              "Kalvo Components");
    EXPECT_EQ(ComponentRegistry::GetValue("Component Categories\\{73536100-B63A-11D4-BB0E-0020AF36E641}", "409"),
              "Kalvo Tools");

    ComPtr<IUnknown> helpTool = create<IUnknown>(CLSID_JQHelpTool, IID_IUnknown);
    for (const IID* iid : {&IID_IJQHelpTool, &IID_IDispatch, &IID_IOleObject, &IID_IJQCommandTarget, &IID_IPersist,
                           &IID_IJQTool, &IID_IJQHelpToolSettings}) {
        // A fresh pointer for each interface releases the one obtained in the round before.
        ComPtr<IUnknown> face;
        EXPECT_EQ(helpTool->QueryInterface(*iid, face.PutVoid()), S_OK) << StringFromCLSID(*iid);
    }
    ComPtr<IJQTool> tool;
    helpTool.As(IID_IJQTool, tool);
    // Type 0 as a start value differs from the expected type 1, so the comparison also covers a
    // call that writes nothing.
    JQToolType type = JQToolType0;
    tool->GetToolType(&type);
    EXPECT_EQ(type, JQToolType1);
}
