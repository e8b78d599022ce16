#pragma once
// What a page whose own check failed tells its sheet: the control that holds the rejected
// value, and a tab control inside the page with the tab to show. The sheet owns one record
// for a validation; pages only fill it.

class QWidget;

namespace td {

class PageValidationResult {
public:
    virtual ~PageValidationResult() = default;

    void Reset()
    {
        m_failingControl = nullptr;
        m_tabControl = nullptr;
        m_tabIndex = -1;
    }
    void SetFailingControl(QWidget* control) { m_failingControl = control; }
    void SetTabControl(QWidget* tabControl) { m_tabControl = tabControl; }
    void SetTabIndex(int tabIndex) { m_tabIndex = tabIndex; }
    QWidget* GetFailingControl() const { return m_failingControl; }
    QWidget* GetTabControl() const { return m_tabControl; }
    int GetTabIndex() const { return m_tabIndex; }

private:
    QWidget* m_failingControl = nullptr;
    QWidget* m_tabControl = nullptr;
    int m_tabIndex = -1;
};

} // namespace td
