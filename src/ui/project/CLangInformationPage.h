#pragma once
// The multi-language sheet's last page. In the wizard it sums up what Finish makes: the
// number of new languages with the register, then each new language's name, character
// set and system language. In settings mode it tells where the languages are edited.

#include "ui/project/CWizPage.h"

class QPlainTextEdit;

namespace td {

class CLangInformationPage : public CWizPage {
    Q_OBJECT
public:
    enum ItemId : int { kSummaryLabel = 1549, kSummaryGroup = 1548, kSummary = 1001 };

    explicit CLangInformationPage(MultiLangSheet& sheet);

    // The summary of the new languages, one line a fact.
    QString BuildSummary() const;
    QPlainTextEdit* GetSummaryControl() const { return m_summary; }

    void OnSetActive() override;

private:
    QPlainTextEdit* m_summary;
};

} // namespace td
