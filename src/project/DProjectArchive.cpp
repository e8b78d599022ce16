// The archive form of a project, used by the clipboard and the document: the base data and
// the fields, then every part as an archived object, always in the same order.

#include "project/DProject.h"

#include "platform/BinaryArchive.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "platform/Exceptions.h"
#include "project/GenericProjectPart.h"
#include "project/LegacyControllerUnit.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

namespace td {


bool DProject::GetDriverDescription(std::string* modelName, std::string* text, int32_t controller) const
{
    CatalogueEntry entry;
    // A model the catalogue does not offer (a file of another program) goes by its own name.
    if (modelName)
        *modelName = !m_terminal ? std::string()
                     : IsModelInCatalogue(m_terminal->GetModelId(), entry) ? entry.text
                                                                            : m_terminal->GetModelName();
    CPLCDriver* driver = GetPlcDriver(controller);
    if (text) {
        text->clear();
        if (driver) {
            std::string protocolName, modelName2, protocolUi, protocolId, modelUi, modelId;
            driver->GetSelectedPLCModel(protocolName, modelName2);
            short protocol = 0, model = 0;
            if (driver->FindProtocol(protocolName, protocol))
                driver->GetProtocol(protocol, protocolUi, protocolId);
            if (driver->FindPLCModel(protocol, modelName2, model))
                driver->GetPLCModel(protocol, model, modelUi, modelId);
            std::string name;
            int32_t version = 0, driverId = 0;
            driver->GetDriverInfo(name, version, driverId);
            *text = protocolUi + "/" + modelUi + " " + FormatDriverVersion(version);
        }
    }
    return m_terminal && driver;
}

void DProject::Serialize(BinaryArchive& archive)
{
    SetSizeMember(0);
    if (m_terminal)
        terminalName.SetText(m_terminal->GetModelName());
    CDriverSelection selection1, selection2;
    GetDriverSelection(nullptr, &selection1, 1);
    GetDriverSelection(nullptr, &selection2, 2);
    if (GetPlcDriver(1)) {
        plcDriver.SetText(selection1.GetDriver());
        plcProtocol.SetText(selection1.GetProtocol());
        plcModel.SetText(selection1.GetModel());
    }
    if (GetPlcDriver(2)) {
        plcDriver2.SetText(selection2.GetDriver());
        plcProtocol2.SetText(selection2.GetProtocol());
        plcModel2.SetText(selection2.GetModel());
    }
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DProject::EnumerateFields);

    // The objects in archive order; a driver configuration is named by its controller.
    struct Slot {
        DProject::Part part;
        int32_t controller;  // 0: a part, else the driver configuration of the controller
    };
    constexpr Slot kOrder[] = {
        {Part::Setup, 0},         {Part::TextLibrary, 0},   {Part::Password, 0},
        {Part::Blocks, 0},        {Part::TimeChannels, 0},  {Part::Alarms, 0},
        {Part::FunctionKeys, 0},  {Part::Leds, 0},          {Part::Symbols, 0},
        {Part::AlarmGroups, 0},   {Part::DocHeader, 0},     {Part::PrintSettings, 0},
        {Part::BlockDiagramSettings, 0}, {Part::TextStrips, 0}, {Part::Count, 1},
        {Part::Count, 2},         {Part::Count, 8},         {Part::IONameList1, 0},
        {Part::IONameList2, 0},   {Part::IONameList8, 0},   {Part::Macros, 0},
        {Part::RecipeSignals, 0}, {Part::DataExchange, 0},  {Part::DataLoggers, 0},
    };

    if (archive.IsStoring()) {
        for (const Slot& slot : kOrder) {
            DBase* object = slot.controller ? GetDriverConfig(slot.controller) : GetPart(slot.part);
            archive.WriteObjectMarker(object != nullptr);
            if (object)
                object->Serialize(archive);
        }
        return;
    }

    // Reading binds drivers and asks the current project's terminal and drivers; the
    // previous project is current again on every way out, an exception included.
    CurrentProjectScope current(this);
    if (std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminalByName(terminalName.Get()))
        SetTerminal(std::move(terminal));
    const CDriverSelection stored1(plcDriver.Get(), plcProtocol.Get(), plcModel.Get());
    const CDriverSelection stored2(plcDriver2.Get(), plcProtocol2.Get(), plcModel2.Get());
    // A project of a terminal without loadable drivers may name its PLC by control unit.
    if (!BindControlUnitDriver(*this))
        BindDriver(&stored1, 1);
    BindDriver(&stored2, 2);
    for (const Slot& slot : kOrder) {
        if (!archive.ReadObjectMarker())
            continue;
        DBase* object = nullptr;
        if (slot.controller) {
            std::unique_ptr<DDriverConfig>& config = m_driverConfigs[driverSlot(slot.controller)];
            if (!config)
                config = std::make_unique<DDriverConfig>(slot.controller);
            object = config.get();
        } else {
            std::unique_ptr<DBase>& part = m_parts[static_cast<size_t>(slot.part)];
            if (!part)
                part = CreateProjectPart(GetPartTypeId(slot.part));
            if (!part)
                throw ArchiveException(ArchiveException::BadClass, "a part of the project cannot be created");
            object = part.get();
        }
        object->Serialize(archive);
    }
    for (int32_t controller : {1, 2, 8}) {
        DDriverConfig* config = GetDriverConfig(controller);
        if (GetPlcDriver(controller) && config && config->GetCount() > 0)
            config->WriteToDriver(GetPlcDriver(controller));
    }
    if (!supportsLoadable.GetValue())
        SyncLegacyControllerUnit(*this, true);
    ComputeSize();
}

} // namespace td
