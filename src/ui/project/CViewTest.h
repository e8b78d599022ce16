#pragma once
// The project test's result window (view kind 8): one row per failure of the last test,
// each with the object it concerns. While open it is the project test's view, so a test
// empties it, fills it and closes it when the project passes. Edit... (or a double click)
// opens the selected row's object in its editor; a row whose object left the project is
// dropped, when the user opens it or on the next update that may have removed it. Copy puts
// the selected rows' texts on the clipboard, each ended by CR LF.

#include "driverhost/ProjectTest.h"
#include "ui/dialogs/CFormViewGeneral.h"

#include <cstdint>
#include <string>

class QPushButton;
class QTreeWidgetItem;

namespace td {

class CJQListCtrl;
class CKDWinDoc;
class DBase;

class CViewTest : public CFormViewGeneral, public ProjectTestView {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 217;
    static constexpr int32_t kIdList = 712;
    static constexpr int32_t kIdEdit = 737;
    static constexpr int32_t kIdExit = 2;

    CViewTest();
    ~CViewTest() override;

    // Makes this view the view of every new window of the test view's kind.
    static void Register();

    // Appends a row with the text; the row remembers the object and its type id.
    void AddRow(const std::string& text, const DBase* object);
    void ClearRows();
    CJQListCtrl* GetList() const { return m_list; }
    // Opens the single selected row's object; see the class comment.
    void OnEdit();
    void OnCopy();

    // The project test.
    void AddTestPoint(const std::string& text, const DBase* object) override { AddRow(text, object); }
    void ClearTestPoints() override { ClearRows(); }
    void CloseFrame() override;

    // Shell.
    std::string GetViewTitle() const override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    void OnFrameActivate() override;
    void OnDestroy() override;

protected:
    void AfterInitialUpdate() override;
    void SetupResizeLayout() override;

private:
    // A row is alive while the project still holds its object with the recorded type id;
    // a row without an object always is.
    bool isAlive(int row) const;
    const DBase* objectOf(int row) const;
    void removeRow(int row);
    // Makes the row as tall as its message wrapped to the column's width.
    void fitRowHeight(QTreeWidgetItem& item) const;
    void updateEditButton();
    // Stops being the project test's view, when it is.
    void uninstall();

    CJQListCtrl* m_list;
    QPushButton* m_edit;
    QPushButton* m_exit;
};

} // namespace td
