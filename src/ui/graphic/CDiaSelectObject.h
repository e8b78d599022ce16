#pragma once
// "Select object to edit": lists the objects found under a point, each as its block
// number, type and position, and gives back the one chosen. OK is enabled only while an
// item is selected; a double click on an item acts as OK.

#include <QDialog>

#include <cstdint>
#include <vector>

class QDialogButtonBox;
class QListWidget;

namespace td {

class DGrObject;

class CDiaSelectObject : public QDialog {
    Q_OBJECT
public:
    enum ItemId : int32_t { kObjectList = 712 };

    explicit CDiaSelectObject(std::vector<DGrObject*> candidates, QWidget* parent = nullptr);

    // The object chosen with OK; null before.
    DGrObject* GetChosen() const { return m_chosen; }

    // Remembers the selected item's object and closes; nothing without a selected item.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectionChanged();

    QListWidget* m_list;
    std::vector<DGrObject*> m_candidates;
    DGrObject* m_chosen = nullptr;
    QDialogButtonBox* m_buttons;
    bool m_initialised = false;
};

} // namespace td
