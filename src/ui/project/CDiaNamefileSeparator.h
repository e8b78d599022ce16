#pragma once
// "Separator": the field separator of a delimited text file, "Tab" (chosen at first),
// "Semicolon", "Comma" or "Space".

#include <QDialog>

class QComboBox;

namespace td {

class CDiaNamefileSeparator : public QDialog {
    Q_OBJECT
public:
    explicit CDiaNamefileSeparator(QWidget* parent = nullptr);

    // The chosen separator character.
    char GetSeparator() const;

private:
    QComboBox* m_separator;
};

} // namespace td
