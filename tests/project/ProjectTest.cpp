// The project: how a new project chooses its terminal and driver, how drivers are bound
// and replaced, the application root with its accessors, and the scopes that restore the
// current project and the process-wide switches.

#include "ProjectFixture.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DIONamingContainer.h"
#include "objects/lists/DLoggerContainer.h"
#include "platform/Exceptions.h"
#include "platform/LanguageFile.h"
#include "platform/StringTable.h"
#include "project/GenericProjectPart.h"
#include "project/ProjectFile.h"
#include "support/NestedRecords.h"
#include "terminal/EditionTables.h"
#include "terminal/TDisplay.h"
#include "terminal/TerminalCatalogue.h"
#include "driverhost/DriverCatalogue.h"
#include "terminal/Terminal.h"

#include <fstream>
#include <stdexcept>

namespace td::test {
namespace {

// Tests of NewProject called without arguments, which takes the model and the driver from the
// settings. The tests differ in what StoreChoice puts there and which drivers are installed, and
// they check the model, the binding of controller 1 and, in some, that no message appeared.
class NewProject : public ProjectTest {
protected:
    // The model and the driver of the user's last File > New, as the settings keep them.
    static void StoreChoice(const char* terminal, const char* driver)
    {
        SettingsStore& settings = SettingsStore::Instance();
        settings.WriteProfileString("General", "Terminal", terminal);
        settings.WriteProfileString("General", "DefaultPLCDriverName", driver);
        // Protocol and model are the same for each stored driver, so a test varies just the
        // terminal and the driver's name. With drv_second_plc the stored choice is the selection
        // that kSecond stands for.
        settings.WriteProfileString("General", "DefaultPLCProtocol", "DEMO");
        settings.WriteProfileString("General", "DefaultPLCModel", "DEMO");
    }
};

// Two drivers are installed, so the ModBus binding has to come from the shipped settings and not
// from being the sole candidate. The model comes from there too: without them an empty store leads
// to kTaviro5, as a later test shows.
TEST_F(NewProject, EmptySettingsStoreGivesTheShippedDefaultDriver)
{
    // The shipped settings lie beside the test program, as beside the designer.
    SetProgramDefaultsFile({});
    // If the shipped file were missing, the test would run the case without any defaults and fail
    // further down with a misleading result, so it stops here.
    ASSERT_TRUE(std::filesystem::exists(GetProgramDefaultsFile()));
    Install("drv_modbus_responder", true);
    Install("drv_sample_plc");

    ASSERT_TRUE(m_main.NewProject());
    DProject* project = GetCurrentProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetTerminal()->GetModelId(), kTaviro30_410);
    EXPECT_EQ(SelectionOf(*project, 1), CDriverSelection("drv_modbus_responder", "ModBus S RTU", "ModBus"));
    EXPECT_TRUE(Messages().empty());
}

// The stored model and driver differ from the fallback pair kTaviro5 and kSample, and both drivers
// are installed. A choice that was ignored would therefore show in either check.
TEST_F(NewProject, StoredTerminalAndDriverAreHonoured)
{
    Install("drv_sample_plc");
    Install("drv_second_plc");
    StoreChoice("TAVIRO70_200", "drv_second_plc");

    ASSERT_TRUE(m_main.NewProject());
    EXPECT_EQ(GetCurrentTerminal()->GetModelId(), kTaviro70_200);
    EXPECT_EQ(SelectionOf(*GetCurrentProject(), 1), kSecond);
}

// Nothing is stored and the shipped defaults are not selected, so the model falls back to
// kTaviro5. Its own default then decides between the two installed drivers.
TEST_F(NewProject, WithoutStoredChoiceTheFirstModelStartsWithItsOwnDefaultDriver)
{
    Install("drv_sample_plc");
    Install("drv_second_plc");

    ASSERT_TRUE(m_main.NewProject());
    DProject* project = GetCurrentProject();
    EXPECT_EQ(project->GetTerminal()->GetModelId(), kTaviro5);
    EXPECT_EQ(SelectionOf(*project, 1), kSample);
    EXPECT_EQ(project->plcDriver.Get(), "");  // the fields follow the driver at export
}

// The stored model is kept and just the driver is replaced. This happens silently, unlike a
// missing driver handed over explicitly, which puts up a message in the DriverBinding tests.
TEST_F(NewProject, StoredDriverThatCannotBeOpenedGivesTheModelsDefault)
{
    Install("drv_sample_plc");
    StoreChoice("TAVIRO30_410", "drv_not_installed");

    ASSERT_TRUE(m_main.NewProject());
    EXPECT_EQ(SelectionOf(*GetCurrentProject(), 1), kSample);
    EXPECT_TRUE(Messages().empty());
}

// The driver stored with the refused model is installed, yet it is not carried over: the fallback
// model brings its own default, kSample, instead of drv_second_plc.
TEST_F(NewProject, ModelTheEditionDoesNotOfferGivesTheFirstModelWithItsDefaultDriver)
{
    Install("drv_sample_plc");
    Install("drv_second_plc");
    StoreChoice("ZEVQ700_110", "drv_second_plc");

    ASSERT_TRUE(m_main.NewProject());
    EXPECT_EQ(GetCurrentTerminal()->GetModelId(), kTaviro5);
    EXPECT_EQ(SelectionOf(*GetCurrentProject(), 1), kSample);
    // The fallback must not write itself back: the user's stored driver is still in the settings
    // after the project was made.
    EXPECT_EQ(SettingsStore::Instance().GetProfileString("General", "DefaultPLCDriverName"), "drv_second_plc");
}

TEST_F(NewProject, AModelOutsideTheCatalogueGivesTheFirstModelEvenWhenADriverServesIt)
{
    Install("drv_sample_plc");
    Install("drv_second_plc");
    // These checks set up the special case: the name has a model number, the catalogue does not
    // hold that model, and still at least one installed driver lists itself for it. If any of them
    // stopped holding, the test would no longer tell the catalogue's answer from the drivers'
    // answer.
    const int32_t hidden = TerminalCatalogue::GetModelId("ZEVQ700_400");
    ASSERT_NE(hidden, 0);
    CatalogueEntry entry;
    ASSERT_FALSE(IsModelInCatalogue(hidden, entry));
    std::vector<std::string> drivers;
    ASSERT_GT(GetDriverList(drivers, hidden), 0);
    StoreChoice("ZEVQ700_400", "drv_second_plc");

    // A driver serving the model kept it, and File > New made a project of a model the
    // edition does not offer.
    ASSERT_TRUE(m_main.NewProject());
    EXPECT_EQ(GetCurrentTerminal()->GetModelId(), kTaviro5);
    EXPECT_EQ(SelectionOf(*GetCurrentProject(), 1), kSample);
}

TEST_F(NewProject, OpeningAFileBindsItsOwnDriverWithoutTheDefaultsOfANewProject)
{
    // The settings name a model whose default driver, like the stored one, is not
    // installed: a new project would ask which driver to take instead.
    Install("drv_second_plc");
    // The stored driver is deliberately one that is missing, while the file written below names
    // the installed drv_second_plc. Any use of the stored choice during opening would show up as a
    // message or a wrong binding.
    StoreChoice("TAVIRO30_410", "drv_not_installed");
    const auto path = m_temp / "second.tdp";
    {
        // The block destroys the written project before the file is opened, so what the checks
        // find afterwards was read from the file.
        DProject written(kTaviro30_410, &kSecond);
        ASSERT_TRUE(written.CreateParts(0));
        ASSERT_TRUE(WriteProjectFile(written, path));
    }
    // Writing was silent, so a message found at the end can be put down to opening.
    ASSERT_TRUE(Messages().empty());

    std::unique_ptr<DProject> read = OpenProjectFile(path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetTerminal()->GetModelId(), kTaviro30_410);
    EXPECT_EQ(SelectionOf(*read, 1), kSecond);
    // Opening made a new project of the settings' choice first and asked about its
    // driver, although the file names an installed one.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SettingsStore::Instance().GetProfileString("General", "DefaultPLCDriverName"), "drv_not_installed");
}

class DriverBinding : public ProjectTest {};

// A selection that cannot be opened is not fatal while another driver serves the terminal: the
// constructor reports it once, binds the substitute and leaves a valid project. The message joins
// the parts of the selection as "drv_missing -PROTO -MODEL".
TEST_F(DriverBinding, MissingDriverShowsTheMessageAndTakesTheCataloguesFirstDriver)
{
    Install("drv_second_plc");
    const CDriverSelection missing("drv_missing", "PROTO", "MODEL");

    DProject project(kTaviro30_410, &missing);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "The driver drv_missing -PROTO -MODEL could not be instansiated. Selecting another one.");
    // Just the driver's name is compared, because the protocol and model of the refused selection
    // say nothing about those of the substitute.
    EXPECT_EQ(SelectionOf(project, 1).GetDriver(), "drv_second_plc");
    EXPECT_TRUE(project.IsValid());
}

// With no substitute left, the creation ends in a UserException after one message. The project
// made before stays current and the root still holds exactly one project.
TEST_F(DriverBinding, NoDriverAtAllEndsWithTheMessageAndLeavesTheCurrentProject)
{
    Install("drv_sample_plc");
    ASSERT_TRUE(m_main.NewProject(kTaviro30_410, &kSample));
    DProject* before = GetCurrentProject();
    std::filesystem::remove(m_folder / "drv_sample_plc.so");
    // The driver's file is gone, but a list read earlier could still offer it as the substitute.
    // Invalidating the list makes the catalogue agree with the folder.
    InvalidateDriverList();
    const CDriverSelection missing("drv_missing", "PROTO", "MODEL");

    EXPECT_THROW(m_main.NewProject(kTaviro30_410, &missing), UserException);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "The driver drv_missing -PROTO -MODEL could not be instansiated. And no other "
                             "driver supporting this terminal found");
    EXPECT_EQ(GetCurrentProject(), before);
    EXPECT_EQ(m_main.GetCount(), 1);
}

// The message is made of the string table's texts under their own numbers, so that a
// language file translates it; the texts sat under numbers no language file uses.
TEST_F(DriverBinding, TheMissingDriverMessageComesFromTheLanguageFile)
{
    Install("drv_second_plc");
    const std::filesystem::path language = m_temp / "langnor.lng";
    std::ofstream(language) << "[Version]\nFileVersion=3.1.7.2\n[Strings]\n21214=Driveren\n"
                               "786=kunne ikke lastes. Velger en annen.\n";
    // The message is put together from two strings around the selection: 21214 gives "Driveren"
    // and 786 gives the rest after "drv_missing -PROTO -MODEL". The call answers the module used
    // so far, which has to be put back.
    const auto previous = SetResourceModule(LanguageFile::Load(language));
    const CDriverSelection missing("drv_missing", "PROTO", "MODEL");
    DProject project(kTaviro30_410, &missing);
    // Restored before the first ASSERT, since a failing ASSERT leaves the test at once and the
    // later tests would run with the Norwegian texts.
    SetResourceModule(previous);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Driveren drv_missing -PROTO -MODEL kunne ikke lastes. Velger en annen.");
}

// A model for one controller accepts a call that names two drivers and answers true; the second
// selection is simply not bound. The same holds for a driver that is already open when it is
// handed to SetPlcDriver, which answers null and leaves controller 2 empty.
TEST_F(DriverBinding, SecondControllerIsDroppedOnOneControllerModels)
{
    Install("drv_sample_plc");
    Install("drv_second_plc");
    DProject single(kTaviro10_200, &kSample);
    EXPECT_TRUE(single.SetTerminalAndDrivers(kTaviro10_200, &kSample, &kSecond));
    EXPECT_EQ(single.GetPlcDriver(2), nullptr);
    EXPECT_EQ(single.SetPlcDriver(OpenDriver(kSecond, 0), 2), nullptr);
    EXPECT_EQ(single.GetPlcDriver(2), nullptr);

    DProject dual(kTaviro30_410, &kSample);
    // The second driver is bound first on a model that takes two, so that the change to
    // kTaviro10_200 below really has one to close, even though the call names it again.
    EXPECT_TRUE(dual.SetTerminalAndDrivers(kTaviro30_410, &kSample, &kSecond));
    EXPECT_EQ(SelectionOf(dual, 2), kSecond);
    // Changing to a one-controller model closes the second driver.
    EXPECT_TRUE(dual.SetTerminalAndDrivers(kTaviro10_200, &kSample, &kSecond));
    EXPECT_EQ(dual.GetPlcDriver(2), nullptr);
    EXPECT_EQ(dual.GetTerminal()->GetModelId(), kTaviro10_200);
}

// The model is checked before anything is replaced. Comparing the driver's pointer, not its
// selection, also rules out that the same driver was closed and opened again.
TEST_F(DriverBinding, UnknownModelChangesNothing)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    CPLCDriver* driver = project.GetPlcDriver(1);
    EXPECT_FALSE(project.SetTerminalAndDrivers(4711, &kSample, nullptr));
    EXPECT_EQ(project.GetTerminal()->GetModelId(), kTaviro30_410);
    EXPECT_EQ(project.GetPlcDriver(1), driver);
}

TEST_F(DriverBinding, ControllerNumbersOtherThanOneTwoAndEightHaveNoDriver)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    // The valid numbers are 1, 2 and 8. The list takes their neighbours 0, 3, 7 and 9 and a
    // negative number, so a simple range check or an unchecked index would be caught.
    for (int32_t controller : {0, 3, 7, 9, -1})
        EXPECT_EQ(project.GetPlcDriver(controller), nullptr) << controller;
    EXPECT_EQ(project.SetPlcDriver(OpenDriver(kSample, 0), 3), nullptr);
    EXPECT_FALSE(project.BindDriver(&kSample, 3));
}

// An empty selection means that no driver is wanted, so it answers false without a message and
// without a substitute. A selection that names a missing driver is reported instead.
TEST_F(DriverBinding, EmptySecondSelectionBindsNothingSilently)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    const CDriverSelection none;
    EXPECT_FALSE(project.BindDriver(&none, 2));
    EXPECT_EQ(project.GetPlcDriver(2), nullptr);
    EXPECT_TRUE(Messages().empty());
    // Binding a real selection on the same project succeeds, so the false above belongs to the
    // empty selection.
    EXPECT_TRUE(project.BindDriver(&kSample, 1));
}

class ApplicationRoot : public ProjectTest {};

// Without a project the accessors answer null, but the display's width and height answer 1, which
// keeps a division by them defined. The second half takes away the root itself, and setting a
// project then has no effect.
TEST_F(ApplicationRoot, AccessorsAnswerNeutrallyWithoutProject)
{
    EXPECT_EQ(GetCurrentProject(), nullptr);
    EXPECT_EQ(GetPlcDriver(1), nullptr);
    EXPECT_EQ(GetCurrentTerminal(), nullptr);
    EXPECT_EQ(GetProjectSetup(), nullptr);
    EXPECT_EQ(GetDisplayWidth(), 1);
    EXPECT_EQ(GetDisplayHeight(), 1);
    SetMain(nullptr);
    EXPECT_EQ(SetCurrentProject(nullptr), nullptr);
    EXPECT_EQ(GetCurrentProject(), nullptr);
}

TEST_F(ApplicationRoot, NewProjectBecomesCurrentWithItsParts)
{
    Install("drv_sample_plc");
    ASSERT_TRUE(m_main.NewProject(kTaviro30_410, &kSample));
    DProject* project = GetCurrentProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(m_main.GetCount(), 1);
    EXPECT_NE(GetProjectSetup(), nullptr);
    // 72 is the type number of the setup part. The test of failing parts below replaces the
    // factory under this same number.
    EXPECT_EQ(GetProjectSetup()->GetTypeId(), 72);
    EXPECT_NE(GetDriverConfig(8), nullptr);
    EXPECT_EQ(GetDriverConfig(3), nullptr);
    EXPECT_EQ(GetPlcDriver(1), project->GetPlcDriver(1));
    EXPECT_TRUE(m_main.CanContain(DProject::kTypeId));
    for (int32_t type : {0, 1, 14, 16, 112})
        EXPECT_FALSE(m_main.CanContain(type)) << type;
}

// The answer of SetCurrentProject is what lets a caller put the former project back, as
// CurrentProjectScope has to do when it ends.
TEST_F(ApplicationRoot, SetCurrentProjectAnswersThePreviousOne)
{
    Install("drv_sample_plc");
    ASSERT_TRUE(m_main.NewProject(kTaviro30_410, &kSample));
    DProject* first = GetCurrentProject();
    DProject other(kTaviro10_200, &kSample);
    EXPECT_EQ(SetCurrentProject(&other), first);
    EXPECT_EQ(GetCurrentProject(), &other);
    EXPECT_EQ(GetCurrentTerminal()->GetModelId(), kTaviro10_200);
    // This check also does the restoring: `other` is a local object, and the root must not keep
    // pointing to it once the test returns.
    EXPECT_EQ(SetCurrentProject(first), &other);
}

// The model has one controller, so number 2 normally has no driver. While the project is
// receiving, the global accessor answers driver 1 for it; number 3 stays without one. The
// project's own GetPlcDriver(1) serves as the reference, and switching the state off brings back
// null.
TEST_F(ApplicationRoot, WhileReceivingControllerTwoAnswersDriverOne)
{
    Install("drv_sample_plc");
    ASSERT_TRUE(m_main.NewProject(kTaviro10_200, &kSample));
    DProject* project = GetCurrentProject();
    EXPECT_EQ(GetPlcDriver(2), nullptr);
    project->SetReceiving(true);
    EXPECT_EQ(GetPlcDriver(2), project->GetPlcDriver(1));
    EXPECT_EQ(GetPlcDriver(3), nullptr);
    project->SetReceiving(false);
    EXPECT_EQ(GetPlcDriver(2), nullptr);
}

// A part whose class fails to build, as when memory runs out.
DBase* failingSetup()
{
    return nullptr;
}

// The failure comes late, after the new project has its terminal and driver, while its parts are
// made. NewProject then answers false instead of throwing, and the former project must be current
// and the only one in the root.
TEST_F(ApplicationRoot, NewProjectWhosePartsFailLeavesNoProjectBehind)
{
    Install("drv_sample_plc");
    ASSERT_TRUE(m_main.NewProject(kTaviro30_410, &kSample));
    DProject* before = GetCurrentProject();
    // The registry is shared by the whole process, so the previous factory is kept and put back
    // straight after the call. Otherwise later tests could not create a setup part.
    const ObjectFactory previous = TypeRegistry::SetFactory(72, &failingSetup);

    // The half-built project used to stay current and be kept although creation failed.
    EXPECT_FALSE(m_main.NewProject(kTaviro10_200, &kSample));
    TypeRegistry::SetFactory(72, previous);
    EXPECT_EQ(GetCurrentProject(), before);
    EXPECT_EQ(m_main.GetCount(), 1);
}

TEST_F(ApplicationRoot, CurrentProjectAndSwitchesAreRestoredWhenAnOperationThrows)
{
    Install("drv_sample_plc");
    ASSERT_TRUE(m_main.NewProject(kTaviro30_410, &kSample));
    DProject* before = GetCurrentProject();
    // Declared outside the try block so that it outlives both scopes, which refer to it, its
    // driver and its terminal until they are unwound.
    DProject other(kTaviro10_200, &kSample);
    try {
        CurrentProjectScope current(&other);
        PreviousDriverAndTerminalScope previous(other.GetPlcDriver(1), other.GetTerminal());
        EXPECT_EQ(GetCurrentProject(), &other);
        EXPECT_EQ(GetPreviousTerminal(), other.GetTerminal());
        // Leaving by an exception runs the destructors of both scopes before the handler is
        // entered. The checks after it thus see the restored state: the former project, and null
        // for the previous driver and terminal.
        throw std::runtime_error("conversion failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(GetCurrentProject(), before);
    EXPECT_EQ(GetPreviousPlcDriver(), nullptr);
    EXPECT_EQ(GetPreviousTerminal(), nullptr);
}

// Walks the parts from 0 up to Part::Count, so a part added to the enumeration is covered without
// a change here. A null part stops the test before it is used.
TEST_F(ApplicationRoot, EveryPartIsMadeByItsOwnClass)
{
    Install("drv_sample_plc");
    ASSERT_TRUE(m_main.NewProject(kTaviro30_410, &kSample));
    DProject* project = GetCurrentProject();
    for (size_t n = 0; n < static_cast<size_t>(DProject::Part::Count); ++n) {
        const auto part = static_cast<DProject::Part>(n);
        DBase* object = project->GetPart(part);
        ASSERT_NE(object, nullptr) << "part " << n;
        EXPECT_EQ(object->GetTypeId(), DProject::GetPartTypeId(part)) << "part " << n;
        // The type number alone does not tell which C++ class was built, so the cast also rules
        // out the generic class.
        EXPECT_EQ(dynamic_cast<GenericProjectPart*>(object), nullptr) << "part " << n;
    }
    EXPECT_NE(dynamic_cast<DLoggerContainer*>(project->GetPart(DProject::Part::DataLoggers)), nullptr);
    // Of the registered parts only the settings, the passwords object, the blocks, the alarm
    // groups (the default group), the recipe settings (the default directory) and the data
    // exchange list have a compiled size of their own.
    EXPECT_GT(project->GetPart(DProject::Part::Setup)->GetSize(), 0);
    EXPECT_EQ(project->GetPart(DProject::Part::RecipeSignals)->GetSize(), 16);
    // The project's size is the sum of its parts' sizes. A further part that starts to report a
    // size has to be added here, or the two sides differ.
    EXPECT_EQ(project->GetSize(), project->GetPart(DProject::Part::Setup)->GetSize() +
                                      project->GetPart(DProject::Part::Password)->GetSize() +
                                      project->GetPart(DProject::Part::Blocks)->GetSize() +
                                      project->GetPart(DProject::Part::AlarmGroups)->GetSize() +
                                      project->GetPart(DProject::Part::RecipeSignals)->GetSize() +
                                      project->GetPart(DProject::Part::DataExchange)->GetSize());
}

class ProjectFields : public ProjectTest {};

// The project has no parts yet, so these are the constructor's values. The colours 0 and 15 in
// particular can change in CreateParts, which takes the terminal's defaults on a graphic display.
TEST_F(ProjectFields, DefaultsAfterConstruction)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    EXPECT_TRUE(project.supportsLoadable.GetValue());
    std::string font;
    project.font.GetText(font);
    EXPECT_EQ(font, "Standard,8x8");
    EXPECT_EQ(project.pattern.GetValue(), 1);
    EXPECT_EQ(project.textBlockFontSize.GetValue(), 7u);
    EXPECT_EQ(project.graphBlockZoom.GetValue(), 2u);
    EXPECT_EQ(project.defaultObjectBgColor.GetValue(), 0u);
    EXPECT_EQ(project.defaultObjectFgColor.GetValue(), 15u);
    EXPECT_TRUE(project.useAlarmStack.GetValue());
    EXPECT_EQ(project.GetSize(), 0);  // no setup yet

    FieldRef ref;
    int count = 0;
    // EnumerateFields answers false for the first index past the end. Indexes 0 to 32 succeed and
    // 33 ends the loop, so the count is 33; adding or removing a field changes it.
    while (DProject::EnumerateFields(project, count, &ref))
        ++count;
    EXPECT_EQ(count, 33);
}

// The transfer dialog keeps the password in the project only when the user chose to save
// it there; what the project holds is what its fields write.
TEST_F(ProjectFields, PasswordReachesFilesOnlyWhenTheProjectHoldsOne)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    for (const std::string saved : {"", "s3cret"}) {
        project.password.SetText(saved);
        TextArchive archive;
        archive.OpenMemoryWrite();
        ASSERT_TRUE(project.ExportFields(archive));
        // The two sides must agree: with "" the text must not contain the password, with "s3cret"
        // it must. The check for "Uid=" shows that fields were written at all, so a missing
        // password cannot come from an empty export.
        EXPECT_EQ(archive.GetWrittenText().find("s3cret") != std::string::npos, !saved.empty()) << saved;
        EXPECT_EQ(archive.GetWrittenText().find("Uid=") != std::string::npos, true);
    }
}

TEST_F(ProjectFields, DriverDescriptionNamesProtocolModelAndVersion)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    std::string model, text;
    EXPECT_TRUE(project.GetDriverDescription(&model, &text, 1));
    EXPECT_FALSE(model.empty());
    EXPECT_EQ(text, "Demo protocol/Demo PLC 2.01.3");
    // Controller 2 has no driver. The string still holds the description of controller 1 from the
    // call before, so the check below proves that a failed call clears it.
    EXPECT_FALSE(project.GetDriverDescription(&model, &text, 2));
    EXPECT_EQ(text, "");
}

TEST_F(ProjectFields, GraphicDisplaysGiveNewProjectsTheModelsDefaultColours)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    ASSERT_TRUE(project.CreateParts(0));
    Terminal* terminal = project.GetTerminal();
    // The null check has to come first, because the kind is asked of the display itself. Other
    // displays are skipped, as the terminal's default colours are expected just on graphic ones.
    if (terminal->GetDisplay() == nullptr || terminal->GetDisplay()->GetDisplayKind() != TDisplay::kGraphicDisplay)
        GTEST_SKIP() << "the model describes no graphic display";
    EXPECT_EQ(project.defaultObjectBgColor.GetValue(), static_cast<uint32_t>(terminal->GetDefaultBgColor()));
    EXPECT_EQ(project.defaultObjectFgColor.GetValue(), static_cast<uint32_t>(terminal->GetDefaultTextColor()));
}

TEST_F(ProjectFields, NewProjectsHaveANameListForEachController)
{
    Install("drv_sample_plc");
    DProject project(kTaviro30_410, &kSample);
    ASSERT_TRUE(project.CreateParts(0));
    // Without this the lists of controllers 2 and 8 were plain parts of controller 1.
    const std::pair<DProject::Part, int32_t> lists[] = {{DProject::Part::IONameList1, 1},
                                                        {DProject::Part::IONameList2, 2},
                                                        {DProject::Part::IONameList8, 8}};
    // The container's type is the same for the three lists, so the controller number each one
    // reports is what tells them apart.
    for (const auto& [part, controller] : lists) {
        auto* names = dynamic_cast<DIONamingContainer*>(project.GetPart(part));
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(names->GetController(), controller);
    }
}

// The target starts with another model, another first driver and no second one, so each of these
// has to be replaced by the copy. The inequality checked beforehand gives the equality at the end
// its meaning.
TEST_F(ProjectFields, CopyTakesFieldsModelDriversAndConfigurations)
{
    Install("drv_sample_plc");
    Install("drv_second_plc");
    DProject source(kTaviro30_410, &kSample);
    source.BindDriver(&kSecond, 2);
    ASSERT_TRUE(source.CreateParts(0));
    source.userId.SetText("operator");
    source.GetDriverConfig(1)->AddString("Label", "copied");

    DProject target(kTaviro10_200, &kSecond);
    ASSERT_TRUE(target.CreateParts(0));
    EXPECT_FALSE(target.IsEqualTo(source));
    target.CopyFrom(source);
    EXPECT_EQ(target.GetTerminal()->GetModelId(), kTaviro30_410);
    EXPECT_EQ(SelectionOf(target, 1), kSample);
    EXPECT_EQ(SelectionOf(target, 2), kSecond);
    EXPECT_EQ(target.userId.Get(), "operator");
    std::string key, value;
    // The label was added to the source's configuration part, yet it is read here from the
    // target's driver. Copying therefore has to hand the configuration on to the newly bound
    // driver as well.
    ASSERT_TRUE(target.GetPlcDriver(1)->GetConfigurationString(0, key, value));
    EXPECT_EQ(value, "copied");
    EXPECT_TRUE(target.IsEqualTo(source));
}

// Both drivers are installed for each of these tests, since loading an archive has to open the
// drivers it names.
class ProjectArchive : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        Install("drv_second_plc");
    }
};

TEST_F(ProjectArchive, ArchiveFormCarriesTerminalDriversAndConfiguration)
{
    DProject source(kTaviro30_410, &kSample);
    source.BindDriver(&kSecond, 2);
    ASSERT_TRUE(source.CreateParts(0));
    CPLCDriver* driver = source.GetPlcDriver(1);
    driver->StartConfigurationStrings();
    // The string is set between the start and end calls on the driver, and ReadFromDriver then
    // brings it into the project's configuration part, which is compared with the loaded one
    // below.
    driver->SetConfigurationString("Label", "archived");
    driver->EndConfigurationStrings();
    source.GetDriverConfig(1)->ReadFromDriver(driver);
    source.userId.SetText("operator");
    BinaryArchive store;
    source.Serialize(store);

    // A project of a different model is current while the archive is loaded, so the test can see
    // whether loading disturbs it.
    ASSERT_TRUE(m_main.NewProject(kTaviro10_200, &kSample));
    DProject* before = GetCurrentProject();
    // Model 0 and no driver give an empty project, so the terminal, the drivers and the parts
    // checked below can come only from the archive.
    DProject copy(0, nullptr);
    BinaryArchive load(store.GetBytes());
    copy.Serialize(load);
    EXPECT_EQ(GetCurrentProject(), before);
    ASSERT_NE(copy.GetTerminal(), nullptr);
    EXPECT_EQ(copy.GetTerminal()->GetModelId(), kTaviro30_410);
    EXPECT_EQ(SelectionOf(copy, 1), kSample);
    EXPECT_EQ(SelectionOf(copy, 2), kSecond);
    EXPECT_EQ(copy.userId.Get(), "operator");
    ASSERT_NE(copy.GetDriverConfig(1), nullptr);
    EXPECT_EQ(copy.GetDriverConfig(1)->GetStrings(), source.GetDriverConfig(1)->GetStrings());
    std::string key, value;
    // The configuration must reach the reopened driver too, not just the project's configuration
    // part.
    ASSERT_TRUE(copy.GetPlcDriver(1)->GetConfigurationString(0, key, value));
    EXPECT_EQ(value, "archived");
    ASSERT_NE(copy.GetPart(DProject::Part::Blocks), nullptr);
}

TEST_F(ProjectArchive, DamagedArchiveLeavesThePreviousProjectCurrent)
{
    DProject source(kTaviro30_410, &kSample);
    ASSERT_TRUE(source.CreateParts(0));
    BinaryArchive store;
    source.Serialize(store);
    ASSERT_TRUE(m_main.NewProject(kTaviro10_200, &kSample));
    DProject* before = GetCurrentProject();

    const std::string& bytes = store.GetBytes();
    DProject copy(0, nullptr);
    // Cutting the last three bytes leaves an archive that starts correctly and ends too early.
    // Loading thus gets far before it throws, and the current project must still be the former
    // one.
    BinaryArchive load(bytes.substr(0, bytes.size() - 3));
    EXPECT_THROW(copy.Serialize(load), ArchiveException);
    EXPECT_EQ(GetCurrentProject(), before);
}

TEST_F(ProjectArchive, NameListsNestedThirtyThousandDeepInAProjectAreRefused)
{
    // The project's name list used to load every nested list until the stack overflowed.
    DProject source(kTaviro30_410, &kSample);
    ASSERT_TRUE(source.CreateParts(0));
    auto* list = dynamic_cast<DIONamingContainer*>(source.GetPart(DProject::Part::IONameList1));
    ASSERT_NE(list, nullptr);
    // The text makes this record differ from those of the other name lists, so the search below
    // finds the list meant here.
    list->GetDoc().SetText("the list to replace");
    const std::string listRecord = StoredRecord(*list);
    const std::string bytes = StoredRecord(source);
    const size_t at = bytes.find(listRecord);
    ASSERT_NE(at, std::string::npos);
    // Just the one record is exchanged for 30000 nested ones; the bytes before and after it stay
    // as they were stored. The refusal must arrive as an ArchiveException, before the recursion
    // uses up the stack.
    const std::string hostile = bytes.substr(0, at) +
                                NestedRecords(listRecord, DIONamingContainer::kTypeId, 30000) +
                                bytes.substr(at + listRecord.size());
    ASSERT_TRUE(m_main.NewProject(kTaviro10_200, &kSample));
    DProject* before = GetCurrentProject();

    DProject copy(0, nullptr);
    BinaryArchive load(hostile);
    EXPECT_THROW(copy.Serialize(load), ArchiveException);
    EXPECT_EQ(GetCurrentProject(), before);
}

// The transfer dialog leaves the password in the project only when the user chose to save
// it there; what the project holds travels with its archive.
TEST_F(ProjectArchive, PasswordTheProjectHoldsTravelsWithItsArchive)
{
    // No parts are created here: the password is a field of the project itself and is stored and
    // loaded without them.
    DProject source(kTaviro30_410, &kSample);
    source.password.SetText("s3cret");
    BinaryArchive store;
    source.Serialize(store);
    DProject copy(0, nullptr);
    BinaryArchive load(store.GetBytes());
    copy.Serialize(load);
    EXPECT_EQ(copy.password.Get(), "s3cret");
}

} // namespace
} // namespace td::test
