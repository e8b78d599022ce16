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
        m_reported = false;
    }
    void SetFailingControl(QWidget* control) { m_failingControl = control; }
    void SetTabControl(QWidget* tabControl) { m_tabControl = tabControl; }
    void SetTabIndex(int tabIndex) { m_tabIndex = tabIndex; }
    // Set by a page whose check has already shown the user why it failed (a number its
    // controls could not take): the sheet then shows the page without a message of its own.
    void SetReported() { m_reported = true; }
    QWidget* GetFailingControl() const { return m_failingControl; }
    QWidget* GetTabControl() const { return m_tabControl; }
    int GetTabIndex() const { return m_tabIndex; }
    bool IsReported() const { return m_reported; }

private:
    QWidget* m_failingControl = nullptr;
    QWidget* m_tabControl = nullptr;
    int m_tabIndex = -1;
    bool m_reported = false;
};

} // namespace td
