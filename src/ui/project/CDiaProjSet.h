#pragma once
// The project settings: the terminal model of a project, the PLC drivers of controllers 1
// and 2 and, on colour models, its colour scheme. OK is where a change of model or driver
// is carried through the whole project: after a question the objects the new model does
// not support go, settings and function keys follow the model, IO addresses follow the new
// driver, views the model cannot show close and the scheme is loaded.
//
// In settings mode the dialog works on the current project. In new-project mode it makes a
// project from the stored defaults and makes it current; OK replaces it with a project made
// for the choice, which stays current for the caller to open a document on, and Cancel
// drops it and makes the project that was current before current again.

#include "driverhost/CDriverSelection.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace td {

class CColorButton;
class DProject;
class Terminal;

class CDiaProjSet : public CDiaGeneral {
    Q_OBJECT
public:
    // Settings mode.
    explicit CDiaProjSet(QWidget* parent = nullptr);
    // New-project mode when newProject is set.
    CDiaProjSet(bool newProject, QWidget* parent);
    ~CDiaProjSet() override;

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

protected:
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    void OnChangeTerminal();
    void OnTerminalSelected();
    // The driver chooser of controller 1 or 2.
    void OnChangeController(int controller);
    void OnChangeColorScheme();
    void UpdateColorSchemeControls(Terminal* model);
    void UpdateController2Controls(Terminal* model);

    // The model of the chosen id, made for one step and dropped after it.
    std::unique_ptr<Terminal> chosenModel() const;
    // Selects the scheme of the OEM name, compared without case, else item 0, and shows it.
    void selectSchemeExactly(const std::string& oemName);
    // Shows the name the scheme list has selected.
    void showSelectedScheme();
    // The working project of new-project mode leaves DMain and is deleted.
    void discardWorkingProject();
    // The steps of OK once the project's model and drivers are the chosen ones.
    bool changeModel(DProject& project, int32_t oldModelId, const CDriverSelection& old1,
                     const CDriverSelection& old2, Terminal& newModel);
    // A model change that ends as Cancel puts the old drivers back; the name files that a
    // chosen driver without an IO naming let go are attached to them again.
    void keepNameFiles(const DProject& project);
    void restoreNameFiles(DProject& project) const;
    void closeViewsWithoutConverter(Terminal& newModel);
    void initSettingsNewInModel(DProject& project, Terminal& previous);
    void applyColorScheme(DProject& project, Terminal& newModel);

    bool m_newProject;
    DProject* m_working = nullptr;
    DProject* m_previous = nullptr;
    bool m_applied = false;
    // The name files of controllers 1, 2 and 8 before OK.
    std::array<std::string, 3> m_nameFiles;

    int32_t m_modelId = 0;
    // The chosen model's class name; empty until a model is chosen in this dialog.
    std::string m_modelName;
    std::string m_displayName;
    CDriverSelection m_selection1;
    CDriverSelection m_selection2;
    std::string m_text1;
    std::string m_text2;
    // OEM, as the project and the scheme files name schemes.
    std::string m_schemeName;
    std::string m_schemeShown;

    QLabel* m_model;
    QLabel* m_driver1;
    QGroupBox* m_controller2;
    QLabel* m_driver2;
    CColorButton* m_change2;
    QGroupBox* m_schemeGroup;
    QLabel* m_scheme;
    QPushButton* m_changeScheme;
    QComboBox* m_models;
    QComboBox* m_schemes;
    QLineEdit* m_driverText;
};

} // namespace td
