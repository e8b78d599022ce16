#pragma once
// The question of what becomes of the alarms and alarm banners that name an alarm group
// about to be deleted or renamed: Move gives them the target group's name (typed or
// chosen; the new name is preselected when the group is renamed), Delete removes the
// group's alarms. Both end the dialog with 1 and tell the views; Cancel changes nothing.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;

namespace td {

class CUniCodeEdit;
class DMultiLangString;
class CUniComboBox;

class CDiaLrmGrpDeletion : public QDialog {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kOldLabel = 757, kOldName = 758, kNewLabel = 756, kNewName = 528, kTargetLabel = 611, kTarget = 609,
        kMove = 755, kDelete = 223, kCancel = 2,
    };
    static constexpr int kResultDone = 1;
    static constexpr int kResultCancel = 2;

    // The names as stored in the project (OEM code page).
    CDiaLrmGrpDeletion(const std::string& oldName, const std::string& newName, QWidget* parent = nullptr);
    // The names of a project in Unicode text mode.
    CDiaLrmGrpDeletion(const std::u16string& oldName, const std::u16string& newName, QWidget* parent = nullptr);
    // Both names empty.
    explicit CDiaLrmGrpDeletion(QWidget* parent = nullptr);

    void OnMove();
    void OnDelete();

    // The new name is that of a group the caller adds once the dialog ends: Move into it
    // leaves the references as they are and answers MovesIntoAddedGroup, and the caller,
    // with the group added, gives them its name by MoveReferencesInto.
    void SetNewNameAdded() { m_newNameAdded = true; }
    bool MovesIntoAddedGroup() const { return m_intoAddedGroup; }
    // Every alarm and alarm banner of the old name shares the group's name, which names
    // the group in every language; the views are told.
    void MoveReferencesInto(class DAlarmGroup& group);

private:
    void buildControls();
    void fillTargets();
    // The typed or chosen target as stored in the project; empty when none is given.
    bool readTarget(std::string& target, std::u16string& wideTarget) const;
    // Whether an alarm's or banner's group name is the old name.
    bool namesOldGroup(const DMultiLangString& name) const;
    // Renames every alarm's and alarm banner's group name of the old name; tells the views.
    void moveReferences(const std::function<void(DMultiLangString&)>& rename);

    bool m_wide;
    std::string m_oldName;
    std::string m_newName;
    std::u16string m_oldWide;
    std::u16string m_newWide;
    bool m_newNameAdded = false;
    bool m_intoAddedGroup = false;

    CUniCodeEdit* m_oldEdit = nullptr;
    CUniCodeEdit* m_newEdit = nullptr;
    QLabel* m_newLabel = nullptr;
    CUniComboBox* m_target = nullptr;
};

} // namespace td
