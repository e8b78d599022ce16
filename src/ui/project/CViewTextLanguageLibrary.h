#pragma once
// The application languages view (view kind 12): the texts of every language side by
// side, one row per text number, one column per language, each cell edited in place.
// It shows the user texts (language tables 1000 + index) or the user-defined system texts
// (1200 + index), and it is the view the Find dialog searches.

#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/dialogs/SearchRequest.h"
#include "ui/shell/PaletteEditorView.h"

#include <memory>
#include <string>

class QLabel;
class QRadioButton;

namespace td {

class CJQListCtrlUniCell;
class DTextLibraryTable;

class CViewTextLanguageLibrary : public CFormViewGeneral, public SearchableView {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 575;
    static constexpr int32_t kIdUserTexts = 1420;
    static constexpr int32_t kIdSystemTexts = 1421;
    static constexpr int32_t kIdTextsBox = 1424;
    static constexpr int32_t kIdGrid = 1419;
    static constexpr int32_t kIdSize = 1509;

    CViewTextLanguageLibrary();

    // Makes this view the view of every new window of the application languages' kind.
    static void Register();

    CJQListCtrlUniCell* GetGrid() const { return m_grid; }
    // Removes the texts no object uses (keeping the current language's lowest-numbered
    // one) and, when rebuild is set or the languages changed, fills the grid anew.
    void FillList(bool rebuild);
    // The text of a row in a language column; false without one.
    bool GetLanguageText(int row, int column, std::string& text, std::u16string& wide, bool& isWide) const;
    std::string GetSizeText() const;

    // Shell.
    std::string GetViewTitle() const override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    void OnFrameActivate() override;
    void OnFrameDeactivate() override;
    void OnDestroy() override;
    void SetModified(bool) override;
    bool CanSearch() const override { return true; }

    // Find.
    bool SupportsSearch() const override { return true; }
    bool BeginSearch(SearchRequest& request) override;
    bool SearchNext(SearchRequest& request) override;

protected:
    void AfterInitialUpdate() override { FillList(true); }
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showTexts(bool user);
    void updateSizeText();
    // The language table of a grid column in the shown kind of texts; null without one.
    DTextLibraryTable* columnTable(int column) const;
    // The row count the first language's table asks for.
    int expectedRows() const;

    QRadioButton* m_userTexts = nullptr;
    QRadioButton* m_systemTexts = nullptr;
    CJQListCtrlUniCell* m_grid = nullptr;
    QLabel* m_size = nullptr;
    int m_columnCount = 0;
    std::unique_ptr<SearchRequest> m_search;
};

} // namespace td
