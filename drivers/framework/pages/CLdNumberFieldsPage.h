#pragma once
// A configuration page of whole-number fields of the driver's record: each an edit box
// named after its control number, with its label, an optional unit and note, optionally in
// a group box of its own, and spin arrows where a field has them. A value outside its field's
// range is refused when the page is left.

#include "CLdPropertyPage.h"
#include "LdConfigure.h"

#include <span>
#include <vector>

class QVBoxLayout;

class CLdNumberFieldsPage : public CLdPropertyPage {
public:
    CLdNumberFieldsPage(const QString& caption, int helpContext, const LdConfigBlock& config,
                        std::span<const LdNumberField> fields, QWidget* parent = nullptr);

    bool OnKillActive() override;
    void Store(LdConfigBlock& config) const override;

protected:
    // The page's layout, for controls a driver adds under the fields.
    QVBoxLayout* Layout() const { return m_layout; }

private:
    struct Row {
        LdNumberField field;
        QLineEdit* edit;
        int value;
    };
    std::vector<Row> m_rows;
    QVBoxLayout* m_layout;
};
