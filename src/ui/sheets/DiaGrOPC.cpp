#include "ui/sheets/DiaGrOPC.h"

#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/DiaGrOBCGeneral.h"
#include "ui/sheets/DiaGrOBCInput.h"
#include "ui/sheets/SharedPages.h"

#include <QLineEdit>

#include <cctype>
#include <iterator>

namespace td {

DiaGrOPC::DiaGrOPC(DGrOPC& object)
    : ConverterCheckedSheet(kTitle, object), m_general(new DiaGrOBCGeneral(kGeneralPageCaption, m_signal)),
      m_access(new DiaGrOBCInput(kAccessPageCaption, m_command))
{
    AddPage(m_general);
    AddPage(m_access);
    m_dynamics = AddDynamicsPage(*this, Copy());
}

bool DiaGrOPC::DescribeItem(int n, FieldBinding& record)
{
    // The items are checked in this order on OK, so the page of the first refused entry comes
    // to the front: operator input, the two symbols, level, the two codes, then the mask.
    struct Row {
        bool general;
        int row;
    };
    static constexpr Row kRows[] = {{false, 0}, {true, 0}, {true, 1}, {false, 1}, {false, 2}, {false, 3}, {true, 2}};
    record.Clear();
    if (n < 0 || n >= static_cast<int>(std::size(kRows)))
        return false;
    const Row& row = kRows[static_cast<size_t>(n)];
    return row.general ? m_general->DescribeItem(row.row, record, Copy())
                       : m_access->DescribeItem(row.row, record, Copy());
}

std::optional<std::string> DiaGrOPC::FourDigitMask(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    std::string digits(4 - text.size(), '0');
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return digits;
}

bool DiaGrOPC::ValidateAll()
{
    // The terminal takes exactly four digits; a shorter number is the same mask.
    if (QLineEdit* edit = m_general->MaskEdit()) {
        if (const auto mask = FourDigitMask(edit->text().toStdString())) {
            edit->setText(QString::fromStdString(*mask));
            m_general->mask = *mask;
        }
    }
    return ConverterCheckedSheet::ValidateAll();
}

void DiaGrOPC::StoreBinders()
{
    m_general->ApplySizes();
    m_signal.UpdateData(true);
    m_command.UpdateData(true);
}

void DiaGrOPC::FinishApply()
{
    DGrOPC& object = EditedObject();
    if (const auto mask = FourDigitMask(object.Mask().Get()))
        object.Mask().SetText(*mask);
}

} // namespace td
