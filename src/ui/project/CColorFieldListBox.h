#pragma once
// The colour scheme dialog's list of colour entries: each row shows its text and, at its
// right end, a swatch as high as the row in the entry's colour on the current display.
// Rows keep the entry index as their data. Gaining the focus is announced, so that the
// dialog can store the colour edited meanwhile into the selected rows.

#include <QListWidget>

namespace td {

class DColorScheme;

class CColorFieldListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CColorFieldListBox(QWidget* parent = nullptr);

    // The scheme whose colours the swatches show (not owned); null shows white.
    void SetScheme(const DColorScheme* scheme) { m_scheme = scheme; }
    const DColorScheme* GetScheme() const { return m_scheme; }
    // The rectangle of a row's swatch.
    QRect SwatchRect(const QRect& row) const;

signals:
    void focusGained();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    const DColorScheme* m_scheme = nullptr;
};

} // namespace td
