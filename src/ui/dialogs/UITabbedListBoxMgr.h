#pragma once
// The column headers above a list whose columns sit at tab stops: as the list's width
// changes, the headers that end left of the list's right edge are shown and the others
// hidden.

#include <QPointer>
#include <QWidget>

#include <vector>

namespace td {

class UITabbedListBoxMgr {
public:
    // The headers are siblings of the list (children of the same window).
    UITabbedListBoxMgr(QWidget* listBox, std::vector<QWidget*> headers);

    void OnSize() const;

private:
    QPointer<QWidget> m_listBox;
    std::vector<QPointer<QWidget>> m_headers;
};

} // namespace td
