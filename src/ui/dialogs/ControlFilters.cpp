#include "ui/dialogs/ControlFilters.h"

#include "LdCharFilter.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace td {

namespace {

std::optional<LdCharTest> testOf(CharFilter filter)
{
    if (filter == IsPrintableChar)
        return LdCharTest::ValidChar;
    if (filter == IsSignedDigitChar)
        return LdCharTest::ValidIntegerChar;
    if (filter == IsDigitOrSpace)
        return LdCharTest::ValidUnsignedChar;
    if (filter == IsRealChar)
        return LdCharTest::ValidFloatChar;
    return std::nullopt;
}

} // namespace

bool SubclassEditFilter(QLineEdit* edit, CharFilter filter)
{
    const std::optional<LdCharTest> test = testOf(filter);
    if (!edit || !test)
        return false;
    LdInstallEditFilter(edit, *test);
    return true;
}

bool SubclassComboFilter(QComboBox* combo, CharFilter filter)
{
    const std::optional<LdCharTest> test = testOf(filter);
    return combo && test && LdInstallComboFilter(combo, *test);
}

} // namespace td
