#pragma once
// A driver's property sheet: pages as tabs with OK, Cancel and Help. A page is left only
// when it accepts its values, and OK closes the sheet only when every page accepts them.

#include <QDialog>

class CLdPropertyPage;
class QDialogButtonBox;
class QTabWidget;

class CLdPropertySheet : public QDialog {
public:
    CLdPropertySheet(const QString& caption, QWidget* parent = nullptr);

    // Adds the page as the next tab; the sheet owns it.
    void AddPage(CLdPropertyPage* page);
    int PageCount() const;
    CLdPropertyPage* Page(int index) const;
    CLdPropertyPage* ActivePage() const;
    int ActiveIndex() const;

    // The help context of the active page by its position: 0 for the last page, else
    // 0x20001 to 0x20006 at positions 1 to 6, 0x20008 at 7, 0x20007 at 8, 0 beyond.
    virtual int HelpContext() const;
    void ShowHelp();

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PageChanged(int index);

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    int m_shownIndex = -1;
};
