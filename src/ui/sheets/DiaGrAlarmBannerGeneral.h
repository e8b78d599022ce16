#pragma once
// The "General" page of the alarm banner: the list line number, the index register, the
// positions, the alarm group ("ALL" or one of the project's groups), what each line shows,
// the sort order, the border style and the background colour. The index and the group are
// stored by the page itself when it is left and when the sheet's check passes: the group
// by its library number while the project has multi-language texts, else by its name
// ("ALL" as an empty name); a name that none of the entries shows is kept until the user
// chooses an entry. "Sort descending" is offered only with "Show A&ctive alarms
// only" checked.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace td {

class CColorSelectButton;
class CUniComboBox;
class DGrAlarmBanner;

class DiaGrAlarmBannerGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kListLineLabelId = 552;
    static constexpr int32_t kListLineEditId = 553;
    static constexpr int32_t kIndexComboId = 334;
    static constexpr int32_t kPositionsLabelId = 151;
    static constexpr int32_t kPositionsEditId = 222;
    static constexpr int32_t kGroupLabelId = 611;
    static constexpr int32_t kGroupComboId = 610;
    static constexpr int32_t kDayOfWeekId = 345;
    static constexpr int32_t kDateId = 347;
    static constexpr int32_t kTimeId = 346;
    static constexpr int32_t kSymbolId = 556;
    static constexpr int32_t kActiveOnlyId = 551;
    static constexpr int32_t kRepeatCountId = 557;
    static constexpr int32_t kSortDescendingId = 558;
    static constexpr int32_t kBorderGroupId = 404;
    static constexpr std::array<int32_t, 3> kBorderIds{196, 554, 555};
    static constexpr int32_t kBgColorId = 570;
    // The group combo's first entry, all groups.
    static constexpr uint32_t kAllGroupsText = 739;

    // The alarm banner sheet's binding rows of the page.
    static const std::array<BindingRow<DiaGrAlarmBannerGeneral, DGrAlarmBanner>, 11> kRows;

    explicit DiaGrAlarmBannerGeneral(uint32_t captionId);

    // The index and the group into the working copy.
    void StoreIndexAndGroup();
    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;

    QLineEdit* ListLineEdit() const { return m_listLine; }
    QComboBox* IndexCombo() const { return m_index; }
    QLineEdit* PositionsEdit() const { return m_positions; }
    CUniComboBox* GroupCombo() const { return m_group; }
    QCheckBox* CheckBox(int32_t id) const;
    QRadioButton* BorderButton(int index) const { return m_border[static_cast<size_t>(index)]; }
    CColorSelectButton* BgColorButton() const { return m_bgColor; }

    uint32_t listLineNo = 0;
    uint32_t positions = 0;
    int32_t showSymbol = 0;
    int32_t showDate = 0;
    int32_t showTime = 0;
    int32_t showDayOfWeek = 0;
    int32_t showActiveOnly = 0;
    int32_t showRepeatCount = 0;
    int32_t sortDescending = 0;
    int32_t frame = -1;
    DFColor bgColor;

protected:
    void CreateControls() override;
    void OnPageInit() override;
    void OnPageLeave() override { StoreIndexAndGroup(); }

private:
    DGrAlarmBanner* copy() const;
    void fillIndexCombo(DGrAlarmBanner& banner);
    void fillGroupCombo(DGrAlarmBanner& banner);
    // "Show A&ctive alarms only" and "Show R&epeat count" by the terminal, "Sort
    // descending" also by the first's check.
    void enableChecks();

    QLabel* m_listLineLabel = nullptr;
    QLineEdit* m_listLine = nullptr;
    QComboBox* m_index = nullptr;
    QLabel* m_positionsLabel = nullptr;
    QLineEdit* m_positions = nullptr;
    QLabel* m_groupLabel = nullptr;
    CUniComboBox* m_group = nullptr;
    QCheckBox* m_dayOfWeek = nullptr;
    QCheckBox* m_date = nullptr;
    QCheckBox* m_time = nullptr;
    QCheckBox* m_symbol = nullptr;
    QCheckBox* m_activeOnly = nullptr;
    QCheckBox* m_repeatCount = nullptr;
    QCheckBox* m_sortDescending = nullptr;
    std::array<QRadioButton*, 3> m_border{};
    CColorSelectButton* m_bgColor = nullptr;
    // The banner's group name is none of the box's entries and the user has not chosen one:
    // the name is stored back as it was, not as the "ALL" the box shows.
    bool m_groupUnlisted = false;
};

} // namespace td
