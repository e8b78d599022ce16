#pragma once
// A page of the multi-language sheet: its caption "Multi language setup: " and its title
// (or the page's own caption), the sheet's picture beside the page's controls, the wizard
// buttons, and the two steps Finish runs over every page: Validate and Apply. A page is
// left forward only when Validate passes.

#include <QWizardPage>

#include <QString>

class QLabel;
class QVBoxLayout;

namespace td {

class MultiLangSheet;

class CWizPage : public QWizardPage {
    Q_OBJECT
public:
    // The picture beside every page.
    static constexpr int kPicture = 104;

    CWizPage(MultiLangSheet& sheet, const char* caption, const QString& title = {});

    MultiLangSheet& GetSheet() const { return m_sheet; }
    // "Multi language setup: " and the title, or the page's caption without one.
    QString GetCaption() const;
    // Whether the page has been in front (its controls hold what the user chose).
    bool WasShown() const { return m_shown; }

    // The page came to the front.
    virtual void OnSetActive();
    // Leaving forward: Validate.
    virtual bool OnKillActive() { return Validate(); }
    // Writes the page's result into the project; nothing in the base.
    virtual void Apply() {}
    // Checks the page; true in the base.
    virtual bool Validate() { return true; }

    bool validatePage() override { return OnKillActive(); }

protected:
    // The layout the page's controls go into, right of the picture.
    QVBoxLayout* Body() const { return m_body; }
    // The buttons after the page changed what it allows: Back and Next where the sheet
    // has a page before and after, Finish; all three off when disabled.
    void SetWizardButtons(bool enabled);

private:
    MultiLangSheet& m_sheet;
    QString m_caption;
    QString m_title;
    QLabel* m_picture;
    QVBoxLayout* m_body;
    bool m_shown = false;
};

} // namespace td
