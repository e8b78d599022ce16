#pragma once
// A network service dialog with a numbered slot list of the service (the SMTP client's
// recipient addresses, the JDTP client's servers). The list shows the used slots in slot
// order with their numbers; addresses elsewhere refer to a slot by its number, so nothing
// is renumbered: Delete empties a slot and Append fills the first empty one. The list
// operations work on the working copy; OK stores it and Cancel drops every change.
//
// A click or key in the list makes, once the list has handled it, the single selected
// row's slot the current one, whose text the edit then shows.

#include "ui/settings/NetServiceDialogs.h"

#include <string>
#include <vector>

class QPushButton;

namespace td {

class CJQListCtrl;

class CDiaSetupNetServiceSlots : public CDiaSetupNetService {
public:
    // The ids of the list and the edit, and the dialog's texts of the list.
    struct Texts {
        int32_t listId;
        int32_t editId;
        const char* column;
        int32_t columnWidth;
        const char* full;
        const char* deleteQuestion;
    };

    void OnAppend();
    // Without a current slot as Append; else the edit's text into the current slot.
    void OnUpdate();
    // After the question, empties the slot of the single selected row.
    void OnDelete();
    // The single selected row's slot becomes the current one.
    void OnSelect();
    int32_t GetCurrentSlot() const { return m_current; }

protected:
    CDiaSetupNetServiceSlots(DSetupNetService& service, const char* title, const Texts& texts, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The used slots of the copy in slot order: number and text.
    virtual std::vector<std::pair<int32_t, std::string>> UsedSlots() = 0;
    // The text into the first empty slot of the copy; false when every slot is used.
    virtual bool AddSlot(const std::string& text) = 0;
    virtual void SetSlot(int32_t number, const std::string& text) = 0;
    // The slot's text went, by Delete or by an Update with an empty text.
    virtual void SlotEmptied(int32_t /*number*/) {}
    // The list again from the copy; a dialog with boxes of the slots refills them too.
    virtual void FillList();
    // The current slot changed.
    virtual void CurrentChanged() {}

    // The two list columns.
    void InsertColumns();
    // The selection handling once the current event is done.
    void PostSelect();

    Texts m_texts;
    CJQListCtrl* m_list;
    QLineEdit* m_edit;
    QPushButton* m_update;
    QPushButton* m_append;
    QPushButton* m_delete;
    // The current slot's number, 0 for none, and the row it was taken from.
    int32_t m_current = 0;
    int m_currentRow = -1;

private:
    // After a list change: the row at index alone selected, then the selection handling.
    void reselect(int index);
};

} // namespace td
