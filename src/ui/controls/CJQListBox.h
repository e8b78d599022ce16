#pragma once
// A list box that draws some rows in red (the marked rows) and keeps a number per key.
// Marks are row indices: removing a row unmarks it, but the indices of the other marked
// rows are kept as they are.

#include <QListWidget>

#include <cstdint>
#include <map>
#include <vector>

namespace td {

class CJQListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CJQListBox(QWidget* parent = nullptr);

    // Nothing for an index outside the rows; a row is marked at most once.
    void SetMarked(int index, bool on);
    // The position of the row among the marked ones, or -1.
    int FindMarked(int index) const;
    void SetItemValue(int key, uint32_t value) { m_values[key] = value; }
    // 0 for a key that has no value.
    uint32_t GetItemValue(int key) const;

private:
    std::vector<int> m_marked;
    std::map<int, uint32_t> m_values;
};

} // namespace td
