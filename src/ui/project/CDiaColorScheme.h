#pragma once
// The colour scheme dialog: chooses a scheme of the model's family, edits its colours,
// saves it under a new name, deletes schemes and gives the scheme's colours to every
// object of the project. Scheme names are OEM texts; "[Current default]" stands for the
// default colours and has no file.

#include "project/DColorScheme.h"
#include "project/LibraryFolderPath.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <filesystem>
#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace td {

class CColorFieldListBox;
class Terminal;

class CDiaColorScheme : public CDiaGeneral, public ColorSchemeOwner {
    Q_OBJECT
public:
    explicit CDiaColorScheme(QWidget* parent = nullptr);
    ~CDiaColorScheme() override;

    void SetTerminal(Terminal* model) { m_terminal = model; }
    // The OEM name to preselect; after OK the chosen one.
    void SetSchemeName(const std::string& name) { m_schemeName = name; }
    const std::string& GetSchemeName() const { return m_schemeName; }
    void DisableApply() { m_applyDisabled = true; }

    // The colour of the Edit button into every selected row.
    void StoreEditedColor() override;

    bool Validate() override { return LoadSelectedScheme(); }
    void OnInitItems() override;

protected:
    void OnOK() override;

private:
    bool LoadSelectedScheme();
    void ShowSelectionColor();
    void OnCategorySelected();
    void OnSchemeSelected();
    void OnSchemeListDropDown();
    void OnSaveAs();
    void OnDelete();
    void OnApply();

    void readControls();
    void fillEntries(int32_t category);
    bool isCurrentDefault() const;
    void enableDelete();
    std::filesystem::path schemeFile(const std::string& name) const;
    bool createFolder();
    void message(uint32_t id);
    void message(const std::string& text);

    Terminal* m_terminal = nullptr;
    std::string m_schemeName;
    bool m_applyDisabled = false;
    DColorScheme m_scheme;
    LibraryFolderPath m_folder;
    bool m_folderKnown = false;

    QComboBox* m_schemes;
    QComboBox* m_categories;
    CColorFieldListBox* m_entries;
    CColorSchemeSelectButton* m_edit;
    QPushButton* m_saveAs;
    QPushButton* m_delete;
    QPushButton* m_apply;
    QCheckBox* m_applyToAll;
};

} // namespace td
