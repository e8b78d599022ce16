#pragma once
// The tab control that holds the function pages of the dynamics page. It does not own its
// pages. Selecting a tab by the user puts the focus on the tab bar; Tab on the tab bar
// enters the visible page; any key pressed with Alt while the tab bar has the focus moves
// the focus into the visible page and is itself dropped.

#include <QTabWidget>

#include <cstdint>

namespace td {

class CTabCtrlGeneral : public QTabWidget {
public:
    explicit CTabCtrlGeneral(QWidget* parent = nullptr);

    // Appends a tab titled with the string and returns its index.
    int AddPage(QWidget* page, uint32_t titleId);
    // Makes the page of the tab the visible one, without the user's focus move.
    bool SelectPage(int index);
    // Removes every tab; the pages themselves are left alone.
    void DeleteAllPages();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first tab stop of the visible page; null when it has none.
    QWidget* firstTabStopOfPage() const;
};

} // namespace td
