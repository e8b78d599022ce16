#pragma once
// The alarm group view (view kind 9): the project's alarm groups in their order, the
// selected one edited in the panel above (its name, three summary signals and eight
// colours). The list always holds a group: the group "DEFAULT" stands in while the user
// has none of his own, and goes when he adds one. Deleting or renaming a group that
// alarms use asks where its alarms go first.

#include "objects/lists/DAlarmGroup.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/project/CListPanelView.h"

#include <array>
#include <memory>
#include <string>

class QLineEdit;

namespace td {

class CColorSelectButton;
class CDiaLrmGrpDeletion;
class CIOButton;
class CIOEdit;
class CUniCodeEdit;
class DAlarmGroupContainer;

class CViewAlarmGroup : public CListPanelView {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 272;
    static constexpr int32_t kIdList = 1028;
    static constexpr int32_t kIdName = 595;
    static constexpr int32_t kIdColorsLabel = 589;
    static constexpr int32_t kIdBgLabel = 605;
    static constexpr int32_t kIdFgLabel = 606;
    // The signal rows: label, address, browse button and name of active, unacknowledged
    // and remote acknowledge.
    static constexpr std::array<int32_t, 4> kIdActive{178, 179, 180, 181};
    static constexpr std::array<int32_t, 4> kIdUnAck{174, 175, 176, 177};
    static constexpr std::array<int32_t, 4> kIdRemoteAck{308, 300, 309, 328};
    // The colour buttons of the bound items 1 to 8.
    static constexpr std::array<int32_t, 8> kIdColors{599, 604, 603, 602, 601, 598, 590, 600};

    CViewAlarmGroup();

    // Makes this view the view of every new window of the alarm groups' kind.
    static void Register();

    const DAlarmGroup& GetWorkingCopy() const { return m_edited; }

    void OnUpdateCommand();
    void OnAppend();
    void OnInsert();
    void DeleteSelected(bool ask) override;
    // The panel into the working copy: the bound items and the three signals.
    void StoreToWorkingCopy();

    std::string GetViewTitle() const override;
    bool Validate() override;
    bool DescribeItem(int n, FieldBinding& record) override;

protected:
    void AfterInitialUpdate() override;
    void StoreToProject() override { StoreToWorkingCopy(); }
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;

    DContainer* Objects() const override;
    void InsertRow(int row, DBase& object) override;
    void TakeIntoWorkingCopy(DBase* object) override;
    void LoadPanel(bool enabled) override;
    void UpdateButtons() override;
    void SetUnicodeMode(bool on) override;
    void RefreshFonts() override;
    void RefreshIONaming() override;
    QWidget* FocusEdit() const override;
    DBase* PasteObject(DBase& pasted, int32_t* at) override;
    void AfterPaste() override;
    void OnOtherHint(CKDView* sender, int32_t hint, DBase* object) override;
    bool IgnoresOwnRefresh() const override { return true; }

private:
    DAlarmGroupContainer* groups() const;
    void buildControls();
    // The bound controls set up, and the colour headings only on a colour display.
    void setupControls();
    // The name a new group takes ("DEFAULT").
    static std::string newGroupName();
    // "Groupname already exists." when the panel's name is taken (or is the new-group
    // name); true when it was shown.
    bool refuseTakenName();
    // The move-or-delete question for the alarms of the group named oldName; the dialog
    // after Move or Delete, null after Cancel. newName null: no new name; adding: newName
    // is that of the group the caller adds.
    std::unique_ptr<CDiaLrmGrpDeletion> askAboutAlarms(const DMultiLangString& oldName,
                                                       const DMultiLangString* newName, bool adding = false);
    // Removes "DEFAULT", telling the views that follow removals first; its former index.
    int32_t removeDefaultGroup();
    // The model's greatest number of groups.
    static int32_t maxGroups();
    void tellViews(int32_t hint, DBase* object);

    DAlarmGroup m_edited;
    std::array<IOAddressEntry, 3> m_io;
    std::string m_name;
    std::u16string m_wideName;
    std::array<DFColor, 8> m_colors;

    CUniCodeEdit* m_nameEdit = nullptr;
    std::array<CIOEdit*, 3> m_addresses{};
    std::array<CIOButton*, 3> m_browses{};
    std::array<QLineEdit*, 3> m_signalNames{};
    std::array<CColorSelectButton*, 8> m_colorButtons{};
};

} // namespace td
