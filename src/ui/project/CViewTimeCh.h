#pragma once
// The time channel view (view kind 4): the project's time channels in their order, the
// selected one edited in the panel above (its text, its signal and four weekly intervals,
// each from a day and time to a day and time). Update, Append and Insert store the panel,
// Delete removes the selected channels after one question; Copy, Cut and Paste move whole
// channels.

#include "objects/lists/DTimeChannel.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/project/CListPanelView.h"

#include <array>
#include <string>

class QComboBox;
class QLineEdit;

namespace td {

class CIOButton;
class CIOEdit;
class CUniCodeEdit;
class DTimeChContainer;

class CViewTimeCh : public CListPanelView {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 121;
    static constexpr int32_t kIdList = 984;
    static constexpr int32_t kIdText = 160;
    static constexpr int32_t kIdSignalLabel = 305;
    static constexpr int32_t kIdAddress = 297;
    static constexpr int32_t kIdBrowse = 301;
    static constexpr int32_t kIdSignalName = 298;
    static constexpr int32_t kIdIntervalBox = 287;
    static constexpr std::array<int32_t, 4> kIdFromDay{345, 222, 344, 229};
    static constexpr std::array<int32_t, 4> kIdToDay{225, 226, 227, 230};
    static constexpr std::array<int32_t, 4> kIdFromTime{275, 276, 277, 278};
    static constexpr std::array<int32_t, 4> kIdToTime{279, 280, 281, 282};

    CViewTimeCh();

    // Makes this view the view of every new window of the time channels' kind.
    static void Register();

    const DTimeChannel& GetWorkingCopy() const { return m_edited; }

    void OnUpdateCommand();
    void OnAppend();
    void OnInsert();
    void DeleteSelected(bool ask) override;
    // The panel into the working copy: the bound items and the signal.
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
    void SetUnicodeMode(bool on) override;
    void RefreshFonts() override;
    void RefreshIONaming() override { m_io.EnableLikeAddress(); }
    QWidget* FocusEdit() const override;
    QWidget* FocusForInvalid(QWidget* control) const override;
    DBase* PasteObject(DBase& pasted, int32_t* at) override;

private:
    DTimeChContainer* channels() const;
    void buildControls();
    // The document's views hear of an added channel where they follow additions.
    void announceAdded(DTimeChannel* channel);

    DTimeChannel m_edited;
    IOAddressEntry m_io;
    std::string m_text;
    std::u16string m_wideText;
    std::array<std::string, 16> m_parts;
    bool m_browseEnabled = true;

    CUniCodeEdit* m_textEdit = nullptr;
    CIOEdit* m_address = nullptr;
    CIOButton* m_browse = nullptr;
    QLineEdit* m_signalName = nullptr;
    std::array<QComboBox*, 8> m_days{};
    std::array<QLineEdit*, 8> m_times{};
};

} // namespace td
