#include "project/ObjectClipboard.h"

#include "platform/BinaryArchive.h"
#include "core/DBase.h"
#include "core/DContainer.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DriverCatalogue.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrObject.h"
#include "platform/Exceptions.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <new>

namespace td {

namespace {

constexpr uint32_t kFailedToOpen = 61697;
constexpr uint32_t kFailedToSave = 61698;
constexpr int32_t kBlockContainerType = 21;
// The document name under which clipboard failures are reported.
constexpr char kClipboardName[] = "ClipBoard";

// The terminal model and the two driver selections a stream names.
struct StreamIdentity {
    int32_t modelId = 0;
    CDriverSelection drivers[2];

    bool operator==(const StreamIdentity&) const = default;
};

StreamIdentity identityOf(const DProject& project)
{
    StreamIdentity identity;
    identity.modelId = project.GetTerminal()->GetModelId();
    // A controller without a driver is three empty names.
    project.GetDriverSelection(nullptr, &identity.drivers[0], 1);
    project.GetDriverSelection(nullptr, &identity.drivers[1], 2);
    return identity;
}

void reportFailure(uint32_t promptId, const std::string& cause)
{
    GetUserPrompt().ShowMessage(LoadResString(promptId) + "\n" + kClipboardName + ": " + cause, {},
                                UserPrompt::Icon::Warning);
}

// Whether every graphic object under object (also inside groups) lies within a reach no
// display comes near: a clip is outside input, and positions and sizes near the ends of
// 32 bits overflow every computation of an object's edges.
bool withinReach(const DBase& object)
{
    constexpr int64_t kReach = int64_t(1) << 20;
    const auto near = [](int64_t value) { return value >= -kReach && value <= kReach; };
    if (const auto* graphic = dynamic_cast<const DGrObject*>(&object)) {
        if (!near(graphic->GetX()) || !near(graphic->GetY()) || !near(graphic->GetXSize()) ||
            !near(graphic->GetYSize()))
            return false;
    }
    if (const auto* group = dynamic_cast<const DGrGroup*>(&object)) {
        std::vector<DGrObject*> leaves;
        group->CollectLeaves(leaves);
        for (const DGrObject* leaf : leaves)
            if (!withinReach(*leaf))
                return false;
    }
    if (const auto* container = dynamic_cast<const DContainer*>(&object)) {
        std::vector<DBase*> children;
        container->CollectChildren(children);
        for (const DBase* child : children)
            if (!withinReach(*child))
                return false;
    }
    return true;
}

// Installs the terminal and drivers a clip was copied with in the project for as long as
// it lives, the project's own ones set aside; the destructor puts the project's own back
// on every way out. Convert adapts the objects read meanwhile to the project's own.
class SourceContextScope {
public:
    // Does nothing (IsInstalled false) when the clip's driver 1 or terminal is not at hand.
    SourceContextScope(DProject& project, const StreamIdentity& source) : m_project(project)
    {
        std::unique_ptr<CPLCDriver> driver1 = source.drivers[0].GetDriver().empty()
                                                  ? nullptr
                                                  : OpenDriver(source.drivers[0], source.modelId);
        std::unique_ptr<CPLCDriver> driver2 = source.drivers[1].GetDriver().empty()
                                                  ? nullptr
                                                  : OpenDriver(source.drivers[1], source.modelId);
        std::unique_ptr<Terminal> terminal = driver1 ? TerminalCatalogue::CreateTerminal(source.modelId) : nullptr;
        if (!terminal)
            return;
        m_previousDriver = GetPreviousPlcDriver();
        m_previousTerminal = GetPreviousTerminal();
        SetPreviousPlcDriver(project.GetPlcDriver(1));
        SetPreviousTerminal(project.GetTerminal());
        m_ownTerminal = project.SetTerminal(std::move(terminal));
        m_ownDriver1 = project.SetPlcDriver(std::move(driver1), 1);
        m_ownDriver2 = project.SetPlcDriver(std::move(driver2), 2);
        m_installed = true;
    }

    ~SourceContextScope() { restore(); }
    SourceContextScope(const SourceContextScope&) = delete;
    SourceContextScope& operator=(const SourceContextScope&) = delete;

    bool IsInstalled() const { return m_installed; }

    // Puts the project's own terminal and drivers back and converts root from the clip's
    // driver notation and terminal to them.
    void Convert(DBase& root)
    {
        restore();
        SetPreviousPlcDriver(m_sourceDriver1.get());
        SetPreviousTerminal(m_sourceTerminal.get());
        root.ConvertIOToNewDriver();
        // A block list takes no system blocks of its own from the change to the project's
        // model: a paste would copy them over the project's.
        if (auto* blocks = dynamic_cast<DBlockContainer*>(&root))
            blocks->AdaptPastedBlocks();
        else
            root.OnTerminalChange(true);
        SetPreviousPlcDriver(m_previousDriver);
        SetPreviousTerminal(m_previousTerminal);
    }

private:
    void restore()
    {
        if (!m_installed)
            return;
        m_installed = false;
        m_sourceTerminal = m_project.SetTerminal(std::move(m_ownTerminal));
        m_sourceDriver1 = m_project.SetPlcDriver(std::move(m_ownDriver1), 1);
        m_sourceDriver2 = m_project.SetPlcDriver(std::move(m_ownDriver2), 2);
        SetPreviousPlcDriver(m_previousDriver);
        SetPreviousTerminal(m_previousTerminal);
    }

    DProject& m_project;
    bool m_installed = false;
    std::unique_ptr<Terminal> m_ownTerminal;
    std::unique_ptr<CPLCDriver> m_ownDriver1;
    std::unique_ptr<CPLCDriver> m_ownDriver2;
    std::unique_ptr<Terminal> m_sourceTerminal;
    std::unique_ptr<CPLCDriver> m_sourceDriver1;
    std::unique_ptr<CPLCDriver> m_sourceDriver2;
    CPLCDriver* m_previousDriver = nullptr;
    Terminal* m_previousTerminal = nullptr;
};

} // namespace

int32_t GetClipboardStreamType(std::string_view bytes)
{
    if (bytes.size() < 2)
        return -1;
    return int32_t(uint8_t(bytes[0])) | int32_t(uint8_t(bytes[1])) << 8;
}

bool WriteClipboardStream(DBase& root, std::string& bytes)
{
    DProject* project = GetCurrentProject();
    if (!project || !project->GetTerminal())
        return false;
    const StreamIdentity identity = identityOf(*project);
    try {
        BinaryArchive archive;
        archive.WriteUInt16(uint16_t(root.GetTypeId()));
        archive.WriteUInt16(uint16_t(identity.modelId));
        for (const CDriverSelection& driver : identity.drivers) {
            archive.WriteCountedString(driver.GetDriver());
            archive.WriteCountedString(driver.GetProtocol());
            archive.WriteCountedString(driver.GetModel());
        }
        root.Serialize(archive);
        bytes = archive.GetBytes();
    } catch (const FrameworkException& error) {
        reportFailure(kFailedToSave, error.what());
        return false;
    } catch (const std::bad_alloc&) {
        reportFailure(kFailedToSave, "out of memory");
        return false;
    }
    return true;
}

bool ReadClipboardStream(DBase& root, std::string_view bytes)
{
    DProject* project = GetCurrentProject();
    if (!project || !project->GetTerminal() || GetClipboardStreamType(bytes) != root.GetTypeId())
        return false;
    const StreamIdentity own = identityOf(*project);
    try {
        BinaryArchive archive{std::string(bytes)};
        archive.ReadUInt16();
        StreamIdentity source;
        source.modelId = archive.ReadUInt16();
        for (CDriverSelection& driver : source.drivers) {
            std::string name = archive.ReadCountedString();
            std::string protocol = archive.ReadCountedString();
            std::string model = archive.ReadCountedString();
            driver = CDriverSelection(std::move(name), std::move(protocol), std::move(model));
        }
        std::unique_ptr<SourceContextScope> context;
        if (!(source == own))
            context = std::make_unique<SourceContextScope>(*project, source);
        root.Serialize(archive);
        if (!withinReach(root)) {
            reportFailure(kFailedToOpen, "an object lies far outside any terminal's display");
            return false;
        }
        root.ComputeSize();
        if (context && context->IsInstalled())
            context->Convert(root);
    } catch (const FrameworkException& error) {
        reportFailure(kFailedToOpen, error.what());
        return false;
    } catch (const std::bad_alloc&) {
        reportFailure(kFailedToOpen, "out of memory");
        return false;
    }
    return true;
}

bool ReadClipboardObjects(DBase& root, std::string_view bytes)
{
    if (!ReadClipboardStream(root, bytes))
        return false;
    root.ComputeSize();
    return true;
}

std::unique_ptr<DBase> ReadClipboardObjects(int32_t typeId, std::string_view bytes)
{
    std::unique_ptr<DBase> root(CreateObjectOfType(typeId));
    if (!root)
        return nullptr;
    // A new block list holds block 0; the clip's blocks are the only ones it may hold.
    if (typeId == kBlockContainerType)
        static_cast<DContainer&>(*root).RemoveAll();
    if (!ReadClipboardObjects(*root, bytes))
        return nullptr;
    return root;
}

} // namespace td
