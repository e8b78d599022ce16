#pragma once
// The text edit of the text strip dialog: several lines (Return starts a new one), shown
// with the strip's horizontal alignment, font and colours.

#include <QPlainTextEdit>

#include <cstdint>

namespace td {

class CTextStripEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    // The edit's size where the strip's size on the front is not known.
    static constexpr int kDefaultWidth = 160;
    static constexpr int kDefaultHeight = 120;

    explicit CTextStripEdit(QWidget* parent = nullptr);

    // 0 left, 1 centred, 2 right; the text and the font stay as they are.
    void SetAlignment(int32_t alignment);
    int32_t GetAlignment() const { return m_alignment; }

private:
    int32_t m_alignment = 0;
};

} // namespace td
