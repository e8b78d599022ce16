/*
 * Puts a character filter on an edit box, or on the edit part of a combo box, after checking it
 * against the list for that kind of control. Both entry points end in install(), which wraps the
 * code page filter in a test on Qt characters and hands it to InstallCharInputFilter.
 */
#include "ui/dialogs/ControlFilters.h"

#include "CharInputFilter.h"
#include "platform/CodePage.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace td {

namespace {

constexpr std::array<CharFilter, 13> kEditFilters = {
    IsPrintableChar,  IsPrintableNonSpace, IsPrintable7Bit,  IsDigitOrSpace,   IsSignedDigitChar,
    IsRealChar,       IsHexDigitChar,      IsTimeDigitChar,  IsDateFormatChar, IsTimeFormatChar,
    IsNameChar,       IsSymbolNameChar,    IsUpperNameChar,
};
constexpr std::array<CharFilter, 4> kComboFilters = {IsPrintableChar, IsDigitOrSpace, IsSymbolNameChar,
                                                     IsUpperNameChar};

// Compares function addresses, so a function that behaves like a listed filter but is a different
// one is still refused.
template <size_t N>
bool isKnown(const std::array<CharFilter, N>& filters, CharFilter filter)
{
    return std::find(filters.begin(), filters.end(), filter) != filters.end();
}

void install(QLineEdit& edit, CharFilter filter)
{
    const auto test = [filter](QChar c) {
        const std::string oem = WideToOem(std::u16string(1, static_cast<char16_t>(c.unicode())));
        // A character the code page lacks comes back as '?': it cannot be held, whatever
        // the filter says of '?'.
        if (oem.empty() || (oem[0] == '?' && c != u'?'))
            return false;
        // The cast keeps codes from 128 up positive where char is signed.
        return filter(static_cast<unsigned char>(oem[0]));
    };
    InstallCharInputFilter(&edit, test, filter == IsUpperNameChar);
}

} // namespace

bool SubclassEditFilter(QLineEdit* edit, CharFilter filter)
{
    if (!edit || !isKnown(kEditFilters, filter))
        return false;
    install(*edit, filter);
    return true;
}

bool SubclassComboFilter(QComboBox* combo, CharFilter filter)
{
    // A combo box that is not editable has no line edit, hence nothing to filter.
    if (!combo || !isKnown(kComboFilters, filter) || combo->lineEdit() == nullptr)
        return false;
    install(*combo->lineEdit(), filter);
    return true;
}

} // namespace td
