#pragma once
// The main frame's drop-down list of the terminal characters 32 to 255, one item per
// code in ascending order: the item at index i is the character 32 + i. The items are
// drawn in the text font of an active text block editor; without one they are 16 by 16
// pixels and show no glyph.

#include <QComboBox>

namespace td {

class COemCharComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kFirstCode = 32;

    explicit COemCharComboBox(QWidget* parent = nullptr);
};

} // namespace td
