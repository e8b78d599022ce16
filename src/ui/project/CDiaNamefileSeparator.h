#pragma once
// "Separator": how a delimited text file is laid out. Mode 0 (name list files) asks for
// the field separator, the positions 1 to 10 of the Name, I/O and Comment columns (the
// Comment may be left out with "-") and whether the file's texts are in the ANSI code
// page; the three positions always differ. Mode 1 (the language tool's files) asks only
// for the separator: "Tab" (chosen at first), "Semicolon", "Comma" or "Space".

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace td {

class CDiaNamefileSeparator : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kIdSeparator = 987;
    static constexpr int32_t kIdColumns = 1067;
    static constexpr int32_t kIdName = 1064;
    static constexpr int32_t kIdIO = 1065;
    static constexpr int32_t kIdComment = 1066;
    static constexpr int32_t kIdAnsi = 1325;

    explicit CDiaNamefileSeparator(QWidget* parent = nullptr, int mode = 1);

    // Tab, blank, comma or semicolon; any other character leaves the choice as it is.
    void SetSeparator(char separator);
    // Each position from 1 to 10 sets its column; any other leaves it.
    void SetColumns(int name, int io, int comment);
    // The chosen separator character.
    char GetSeparator() const;
    int GetNameColumn() const;
    int GetIOColumn() const;
    // 0 for "-".
    int GetCommentColumn() const;
    bool GetAnsiFormat() const;

private:
    enum class Picked { Name, IO, Comment };
    // Moves the other lists on so that the three positions differ again.
    void keepDistinct(Picked picked);

    int m_mode;
    QComboBox* m_separator;
    QComboBox* m_name = nullptr;
    QComboBox* m_io = nullptr;
    QComboBox* m_comment = nullptr;
    QCheckBox* m_ansi = nullptr;
};

} // namespace td
