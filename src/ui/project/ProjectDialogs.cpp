/*
 * Binds dialog and view names to the code that makes them, so that other code can open them by
 * name. A few entries are written out here as factories that take a parent widget and a text
 * argument; the other classes bring their own Register or Install, called here one after the
 * other. The factories look at the current project and the argument when they run, not when they
 * are registered, so a project opened later is the one they use. The language tool's menus are
 * handed over last.
 */
#include "ui/project/ProjectDialogs.h"

#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "platform/Numbers.h"
#include "project/DProject.h"
#include "ui/project/BlockHeaderDialogs.h"
#include "ui/project/CChooseEmail.h"
#include "ui/project/CDiaBlockOptions.h"
#include "ui/project/CDiaIOChange.h"
#include "ui/project/CDiaJDTPStationChange.h"
#include "ui/project/CDiaMacro.h"
#include "ui/project/CDiaMelsecIONaming.h"
#include "ui/project/CDiaMewIONaming.h"
#include "ui/project/CDiaProjSet.h"
#include "ui/project/CDiaRecipe.h"
#include "ui/project/CDiaTagbridgeErrors.h"
#include "ui/project/CDiaVerifyErrors.h"
#include "ui/project/CDriverDataExchange.h"
#include "ui/project/CLangXref.h"
#include "ui/project/CLogger.h"
#include "ui/project/CMultiLangSetup.h"
#include "ui/project/CLoggersView.h"
#include "ui/project/CNewSystemLanguage.h"
#include "ui/project/CViewBlockList.h"
#include "ui/project/CViewFKey.h"
#include "ui/project/CViewIOXReference.h"
#include "ui/project/CViewAlarm.h"
#include "ui/project/CViewAlarmGroup.h"
#include "ui/project/CViewLed.h"
#include "ui/project/CViewNameList.h"
#include "ui/project/CViewTimeCh.h"
#include "ui/project/CSearchView.h"
#include "ui/project/CViewTest.h"
#include "ui/project/CViewTextLibrary.h"
#include "ui/project/CViewTextLanguageLibrary.h"
#include "ui/project/CViewTextLibraryTable.h"
#include "ui/project/LanguageToolUI.h"
#include "ui/project/MultiLangSheet.h"
#include "ui/shell/DialogRegistry.h"

namespace td {

void RegisterProjectDialogs()
{
    // This entry makes no dialog class of its own. It takes the argument as a controller number,
    // asks that controller's naming interface for a dialog class and goes back to the registry
    // with that name and the same argument. With "2" and a driver that answers "CDiaMewIONaming",
    // the entry of that name runs with "2".
    RegisterDialog("ShowIONamingDialog", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        const std::optional<int32_t> controller = ParseInt32Strict(argument);
        const DProject* project = GetCurrentProject();
        // The controller number is dereferenced only after both tests, so a missing project or an
        // argument that is no number ends in a null interface, an empty class name and no dialog.
        const IONamingDrvInt* naming = project && controller ? project->GetControllerIONaming(*controller) : nullptr;
        const std::string dialog = naming ? naming->NameFileDialogClass() : std::string();
        return dialog.empty() ? nullptr : CreateRegisteredDialog(dialog, parent, argument);
    });
    RegisterDialog("CDiaProjSet", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<CDiaProjSet>(parent);
    });
    // The name-file dialogs, for the controller the argument names.
    RegisterDialog("CDiaMewIONaming", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        // An argument that is no number falls back to controller 1 here, whereas the redirecting
        // entry above opens nothing for it.
        return std::make_unique<CDiaMewIONaming>(ParseInt32Strict(argument).value_or(1), parent);
    });
    RegisterDialog("CDiaMelsecIONaming", [](QWidget* parent, const std::string& argument) -> std::unique_ptr<QDialog> {
        return std::make_unique<CDiaMelsecIONaming>(ParseInt32Strict(argument).value_or(1), parent);
    });
    CDiaTagbridgeErrors::Register();
    RegisterBlockHeaderDialogs();
    CDiaBlockOptions::Install();
    CChooseEmail::Install();
    CDiaMacro::Register();
    CDiaIOChange::Register();
    CDiaJDTPStationChange::Register();
    CViewBlockList::Register();
    CViewFKey::Register();
    CViewLed::Register();
    CViewTimeCh::Register();
    CViewAlarm::Register();
    CViewAlarmGroup::Register();
    CViewTest::Register();
    CViewTextLibrary::Register();
    CViewTextLibraryTable::Register();
    CViewTextLanguageLibrary::Register();
    CSearchView::Register();
    CViewNameList::Register();
    CViewIOXReference::Register();
    CDiaVerifyErrors::Install();
    CDiaRecipe::Register();
    CDriverDataExchange::Register();
    CLogger::Register();
    CLoggersView::Register();
    CLangXref::Register();
    CNewSystemLanguage::Install();
    MultiLangSheet::Register();
    CMultiLangSetup::Register();
    // The main window's side receives only a pointer, so the object has to outlive this function.
    // As a local static it is made on the first call and stays until the program ends.
    static LanguageToolUI languageTool;
    SetLanguageToolMenus(&languageTool);
}

} // namespace td
