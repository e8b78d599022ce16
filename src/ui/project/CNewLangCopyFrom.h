#pragma once
// The multi-language wizard's first page while the project has languages: which existing
// language the new ones copy. Another choice makes every new-language page take its
// defaults again from it.

#include "ui/project/CWizPage.h"

class QComboBox;

namespace td {

class DTextLibraryTable;

class CNewLangCopyFrom : public CWizPage {
    Q_OBJECT
public:
    static constexpr int kLanguages = 1551;

    explicit CNewLangCopyFrom(MultiLangSheet& sheet);

    // The chosen language's table; null when none is chosen.
    DTextLibraryTable* GetSelectedTable() const;

private:
    QComboBox* m_languages;
};

} // namespace td
