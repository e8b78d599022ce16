// Each part of a populated project on every test model, sent to a terminal simulator over
// a real pseudo-terminal pair and read back frame by frame into the part of a new, empty
// project of the model that the frame's type names; after the fix-up of the received
// project every part comes back equal.

#include "ProjectFixture.h"

#include "core/DContainer.h"
#include "core/ObjectConverter.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "project/DProject.h"
#include "project/TransferOptions.h"
#include "setup/DSetup.h"
#include "support/PopulatedProject.h"
#include "support/SimulatorLine.h"
#include "support/VerifyPoints.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace td::test {
namespace {

struct PartCase {
    const char* name;
    // The frame types the upload hands to the part.
    std::vector<std::string> types;
    std::function<DBase*(DProject&)> part;
};

DBase* setupMember(DProject& project, DSetup::Member member)
{
    return dynamic_cast<DSetup&>(*project.GetPart(DProject::Part::Setup)).GetMember(member);
}

// The parts in the order a download sends them, each with the way it reaches its part.
const std::vector<PartCase>& Parts()
{
    using P = DProject::Part;
    static const std::vector<PartCase> parts {
        {"setup", {"SU", "SN"}, [](DProject& p) { return p.GetPart(P::Setup); }},
        {"expansion ports", {"EX"}, [](DProject& p) { return setupMember(p, DSetup::ExpansionPorts); }},
        {"network connections", {"NC"}, [](DProject& p) { return setupMember(p, DSetup::NetConnections); }},
        {"network services", {"NS"}, [](DProject& p) { return setupMember(p, DSetup::NetServices); }},
        {"network accounts", {"NA"}, [](DProject& p) { return setupMember(p, DSetup::NetAccounts); }},
        {"expansion keyboards", {"KE"}, [](DProject& p) { return setupMember(p, DSetup::QkeyContainer); }},
        {"blocks", {"TX"}, [](DProject& p) { return p.GetPart(P::Blocks); }},
        {"alarm groups", {"AG"}, [](DProject& p) { return p.GetPart(P::AlarmGroups); }},
        {"alarms", {"AO"}, [](DProject& p) { return p.GetPart(P::Alarms); }},
        {"time channels", {"TO"}, [](DProject& p) { return p.GetPart(P::TimeChannels); }},
        {"function keys", {"FK", "EK"}, [](DProject& p) { return p.GetPart(P::FunctionKeys); }},
        {"LEDs", {"LD"}, [](DProject& p) { return p.GetPart(P::Leds); }},
        {"passwords", {"PW"}, [](DProject& p) { return p.GetPart(P::Password); }},
        {"text library", {"TL"}, [](DProject& p) { return p.GetPart(P::TextLibrary); }},
        {"symbols", {"SY"}, [](DProject& p) { return p.GetPart(P::Symbols); }},
        {"modem", {"MO"}, [](DProject& p) { return setupMember(p, DSetup::Modem); }},
        {"data buffer", {"DL"}, [](DProject& p) { return setupMember(p, DSetup::DataBuffert); }},
        {"macros", {"MC"}, [](DProject& p) { return p.GetPart(P::Macros); }},
        {"data exchange", {"DX"}, [](DProject& p) { return p.GetPart(P::DataExchange); }},
        {"recipe signals", {"RS"}, [](DProject& p) { return p.GetPart(P::RecipeSignals); }},
    };
    return parts;
}

// The part the upload hands a frame of that type to; null for the exchange's own frames.
const PartCase* readerOf(const std::string& type)
{
    for (const PartCase& c : Parts())
        if (std::find(c.types.begin(), c.types.end(), type) != c.types.end())
            return &c;
    return nullptr;
}

class PopulatedReadBack : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("Intern", true);
        // The small models' driver.
        Install("drv_sample_plc");
        m_line.UseAsCom1();
    }

    std::unique_ptr<TransferMessage> openMessage()
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        return message;
    }

    // The frames the part sends; none when it is not the model's.
    std::vector<TerminalSimulator::Frame> send(DBase& part)
    {
        const size_t before = m_terminal.Frames().size();
        std::unique_ptr<TransferMessage> message = openMessage();
        message->status = 4;
        EXPECT_TRUE(part.Compile(*message)) << message->status << " " << message->currentItem;
        message->CloseChannel();
        const std::vector<TerminalSimulator::Frame> frames = m_terminal.Frames();
        return {frames.begin() + std::ptrdiff_t(before), frames.end()};
    }

    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
};

// The part the upload finishes after the fix-up: the port selections are re-applied.
bool finishedByTheUpload(const std::string& part)
{
    return part == "setup";
}

TEST_F(PopulatedReadBack, EveryPartReadsBackEqualIntoANewProjectOnEveryModel)
{
    for (const std::string& model : PopulatedModels()) {
        SCOPED_TRACE(model);
        PopulatedProject sent(model);
        PopulatedProject received(model, false);
        // What the new project of an upload starts from.
        static_cast<DContainer*>(received.Project().GetPart(DProject::Part::AlarmGroups))->RemoveAll();
        std::vector<std::pair<const PartCase*, std::vector<TerminalSimulator::Frame>>> sends;
        {
            CurrentProjectScope current(&sent.Project());
            for (const PartCase& c : Parts()) {
                SCOPED_TRACE(c.name);
                // The alarm groups send their alarms where the model has groups.
                if (c.name == std::string("alarms") && GetCurrentTerminal()->GetTOAlarmGroup())
                    continue;
                // A model without macros takes none, and its macro list says so.
                if (c.name == std::string("macros") && !GetConverterForType(DMacroEventContainer::kTypeId))
                    continue;
                if (DBase* part = c.part(sent.Project()); part && part->IsSupportedByTerminal())
                    sends.emplace_back(&c, send(*part));
            }
        }
        std::unique_ptr<TransferMessage> message = openMessage();
        const TransferOptions options;
        for (const auto& [c, frames] : sends) {
            SCOPED_TRACE(c->name);
            for (const TerminalSimulator::Frame& frame : frames) {
                const PartCase* reader = readerOf(frame.type);
                if (!reader)
                    continue;
                ASSERT_NO_FATAL_FAILURE(m_line.Receive(*message, frame.type, frame.data, frame.sequence));
                message->status = 4;
                reader->part(received.Project())->CheckCompile(*message);
                // A part that cannot read its frame sets a final status.
                EXPECT_LT(message->status, 36) << frame.type << " " << frame.sequence << " " << frame.data.substr(0, 12);
            }
        }
        // The fix-up takes over what the terminal does not send back. Without its keeping
        // strings that have no line break, every string of a text block took a new language text.
        ASSERT_TRUE(sent.Project().FixUpReceivedProject(*message, options, received.Project()));
        message->CloseChannel();
        // As the verify does. Without its skip of index 0 the reload blanked every text of
        // its own (message library texts, the DEFAULT group) with text 0 of the language.
        received.Project().ReloadLanguageTexts();
        sent.Project().ReloadLanguageTexts();
        // Without the groups' names travelling as references and matched by wording, a
        // project with a Unicode language lost the alarms of its groups and the names of
        // its groups and time channels.
        // Every block comes back as the kind it was sent as: graphic blocks of the Q300
        // generation came back as text blocks and text blocks of the smallest models as graphic.
        std::vector<DBase*> blocks;
        static_cast<DContainer*>(sent.Project().GetPart(DProject::Part::Blocks))->CollectChildren(blocks);
        auto& receivedBlocks = *static_cast<DBlockContainer*>(received.Project().GetPart(DProject::Part::Blocks));
        for (DBase* block : blocks) {
            const DBlock* back = receivedBlocks.FindBlock(static_cast<DBlock*>(block)->GetNo());
            ASSERT_NE(back, nullptr) << static_cast<DBlock*>(block)->GetNo();
            EXPECT_EQ(back->GetTypeId(), block->GetTypeId()) << back->GetNo();
        }
        for (const PartCase& c : Parts()) {
            SCOPED_TRACE(c.name);
            DBase* source = c.part(sent.Project());
            if (!source || finishedByTheUpload(c.name))
                continue;
            VerifyScope verify(true);
            EXPECT_TRUE(c.part(received.Project())->IsEqualTo(*source)) << VerifyReport();
        }
    }
}

TEST_F(PopulatedReadBack, PopulatedProjectUsesEveryLanguageTextAndItsAlarmsShareTheirGroupsText)
{
    // A comparison drops the library texts the other project does not use. Texts left
    // unused by the objects built on the way, or alarms naming their group through a text
    // of their own (the terminal gives the group's back), made an uploaded project's
    // library differ from the original's.
    for (const std::string& model : PopulatedModels()) {
        SCOPED_TRACE(model);
        PopulatedProject populated(model);
        DProject& project = populated.Project();
        CurrentProjectScope current(&project);
        const DTextLibraryTable* language = project.GetTextTable(0);
        if (!language)
            continue;
        std::set<uint32_t> used;
        for (DMultiLangString* text : project.CollectMultiLangTexts())
            used.insert(text->GetValue().GetLibraryIndex());
        std::vector<DBase*> entries;
        language->CollectChildren(entries);
        ASSERT_FALSE(entries.empty());
        for (DBase* entry : entries) {
            const uint32_t number = static_cast<DTextLibraryTextBase*>(entry)->GetNumber();
            EXPECT_EQ(used.count(number), 1u) << number;
        }
        std::set<uint32_t> groupTexts;
        std::vector<DBase*> groups;
        GetAlarmGroupContainer()->CollectChildren(groups);
        for (DBase* group : groups)
            groupTexts.insert(static_cast<DAlarmGroup*>(group)->groupName.GetValue().GetLibraryIndex());
        std::vector<DBase*> alarms;
        GetAlarmContainer()->CollectChildren(alarms);
        if (groups.empty())
            continue;
        ASSERT_FALSE(alarms.empty());
        for (DBase* alarm : alarms)
            EXPECT_EQ(groupTexts.count(static_cast<DAlarm*>(alarm)->groupName.GetValue().GetLibraryIndex()), 1u);
    }
}

} // namespace
} // namespace td::test
