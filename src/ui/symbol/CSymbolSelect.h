#pragma once
// The symbol selection dialog of the symbol pages: the project's own symbols ("User
// created", with size and compiled size) or the terminal's built-in ones, a preview of
// the chosen symbol, and "&Import" of picture files as new project symbols. The list
// shown last (without a name to start from) is kept in the user's settings. An import
// changes the project at once; Cancel does not undo it.

#include "ui/dialogs/CDiaGeneral.h"

#include <string>

class QRadioButton;

namespace td {

class CJQListCtrl;
class SymbolPreview;

class CSymbolSelect : public CDiaGeneral {
    Q_OBJECT
public:
    enum Control : int32_t {
        kList = 984, kPreview = 467, kImport = 468, kUserCreated = 1545, kBuiltIn = 1546,
    };
    enum ShowMode : int { kShowUser = 0, kShowBuiltIn = 1 };
    // The width and height of the preview's inside, where the picture is drawn.
    static constexpr int kPreviewSize = 102;

    // initialName: the shown name (display name, ANSI) to select; empty for none.
    explicit CSymbolSelect(const std::string& initialName, QWidget* parent = nullptr);

    // The chosen shown name (display name, ANSI); empty when no row is chosen.
    const std::string& GetSelectedName() const { return m_chosen; }
    int GetShowMode() const { return m_mode; }
    CJQListCtrl* GetListCtrl() const { return m_list; }

    void OnInitItems() override;

private:
    void FillList();
    void SetColumns();
    void UpdateSelection();
    void UpdatePreview();
    // The radio's mode written to the settings, the list refilled and its first row chosen.
    void OnShowMode();
    void OnImport();
    void selectFirstRow();
    void readRadios();
    void showRadios();

    std::string m_initialName;
    std::string m_chosen;
    int m_mode = kShowBuiltIn;
    CJQListCtrl* m_list;
    SymbolPreview* m_preview;
    QRadioButton* m_user;
    QRadioButton* m_builtIn;
};

} // namespace td
