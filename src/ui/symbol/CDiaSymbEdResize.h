#pragma once
// Asks for the new size of the symbol editor's picture. OK corrects a size of 0 to 1 and
// one beyond the display to the display's, says "Invalid size." and stays open when it had
// to correct anything.

#include <QDialog>

#include <cstdint>

class QLineEdit;

namespace td {

class CDiaSymbEdResize : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kIdWidth = 528;
    static constexpr int32_t kIdHeight = 529;

    explicit CDiaSymbEdResize(QWidget* parent = nullptr);

    // Set before exec, read after OK.
    uint32_t newWidth = 0;
    uint32_t newHeight = 0;

    int exec() override;
    void accept() override;

private:
    QLineEdit* m_width;
    QLineEdit* m_height;
};

} // namespace td
