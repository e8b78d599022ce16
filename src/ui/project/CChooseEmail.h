#pragma once
// The choice of the e-mail recipients of a mail-to list: the mail client's addresses move
// between the predefined list and the chosen list (at most eight chosen). OK writes the
// chosen numbers, in ascending order, into the caller's text; Cancel leaves it as it was.

#include "core/CommaList.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <string>

class QPushButton;

namespace td {

class CJQListCtrl;
struct EmailRecipient;

class CChooseEmail : public CDiaGeneral {
    Q_OBJECT
public:
    static constexpr int32_t kIdPredefined = 1372;
    static constexpr int32_t kIdChosen = 984;
    static constexpr int32_t kIdAdd = 744;
    static constexpr int32_t kIdRemove = 759;
    static constexpr size_t kMaxChosen = 8;

    CChooseEmail(std::string& mailTo, QWidget* parent = nullptr);

    // Whether the dialog ended with OK after the user moved an entry: the caller then marks
    // itself modified. (Moves that were cancelled change nothing.)
    bool IsChanged() const { return m_changed; }

    void OnAdd();
    void OnRemove();
    // Both lists anew from the working list.
    void FillLists();

    void OnInitItems() override;
    void StoreToProject() override;

    // Makes this dialog the chooser of every mail-to list (the block header's too).
    static void Install();

private:
    static void addRow(CJQListCtrl& list, const EmailRecipient& recipient);

    std::string& m_mailTo;
    CCommaList m_list;
    bool m_moved = false;
    bool m_changed = false;
    CJQListCtrl* m_predefined;
    CJQListCtrl* m_chosen;
};

} // namespace td
