#pragma once
// The multi-language wizard's count page: how many languages to add, from 1 up to what
// the project still has room for. Leaving it puts as many new-language pages in the
// sheet.

#include "ui/project/CWizPage.h"

class QSpinBox;

namespace td {

class CLangNumLanguages : public CWizPage {
    Q_OBJECT
public:
    static constexpr int kCount = 1543;

    explicit CLangNumLanguages(MultiLangSheet& sheet);

    int GetCount() const { return m_value; }
    QSpinBox* GetCountControl() const { return m_count; }

    // Validate, then Apply: the new-language pages are in the sheet once the page is left.
    bool OnKillActive() override;
    void Apply() override;
    // Reads the count; a number outside the range is refused with the range message.
    bool Validate() override;

private:
    QSpinBox* m_count;
    int m_value = 1;
};

} // namespace td
