#pragma once
// A combo box whose drop-down list is as wide as its widest item, so that long entries
// show whole in a narrow combo box. The list never gets narrower than the box itself.

#include <QComboBox>

namespace td {

class CJQComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CJQComboBox(QWidget* parent = nullptr);
    // The widest item's text in the combo box's font plus the list's frame: what the
    // drop-down list is given when it opens.
    int GetDroppedWidth() const;
    void showPopup() override;
};

} // namespace td
