#pragma once
// Asks how objects follow a name list entry whose name or address changed: "Update address
// and keep name on objects" (0) or "Update name and keep address on objects" (1). It starts
// with neither chosen (-1) unless the caller preselects one.

#include <QDialog>

class QButtonGroup;

namespace td {

class CRebind : public QDialog {
    Q_OBJECT
public:
    explicit CRebind(QWidget* parent = nullptr);

    // -1 (neither), 0 or 1.
    void SetChoice(int choice);
    int GetChoice() const { return m_choice; }
    void accept() override;
    void reject() override { done(2); }

private:
    int m_choice = -1;
    QButtonGroup* m_group;
};

} // namespace td
