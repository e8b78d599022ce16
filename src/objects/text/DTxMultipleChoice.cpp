/*
 * Implements a text field that shows one of several texts, chosen by signals. Models differ in how
 * they choose: with one signal its value is the number of the choice, with three signals their
 * states form the number's binary digits. HasOneSignal tells the two apart, and both the clearing
 * of surplus signals and the print-out depend on it. Support, valid values and the text length are
 * asked of the current model's converter.
 */
#include "objects/text/DTxMultipleChoice.h"

#include "compiler/blocks/TOTxMultipleChoice.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

template class TxFieldObject<DTxMultipleChoice, TOTxMultipleChoice>;

namespace {

using ChoiceQuestions = TxConverterQuestions<TOTxMultipleChoice, DTxMultipleChoice::kTypeId>;

// Print-out strings.
constexpr uint32_t kChoiceTitle = 15420;
constexpr uint32_t kChoiceSecurityLevel = 15424;

} // namespace

bool DTxMultipleChoice::SecurityLevelField::IsSupported() const
{
    return ChoiceQuestions::Supports(&TOTxMultipleChoice::IsSecurityLevelSupported, *this);
}
bool DTxMultipleChoice::IOField::IsSupported() const
{
    return ChoiceQuestions::Supports(&TOTxMultipleChoice::IsIOSupported, *this);
}
bool DTxMultipleChoice::IOField::IsValidIO(const DIOValue& candidate) const
{
    return ChoiceQuestions::AcceptsIO<IOField>(candidate);
}
bool DTxMultipleChoice::TextField::IsSupported() const
{
    return ChoiceQuestions::Supports(&TOTxMultipleChoice::IsTextSupported, *this);
}
bool DTxMultipleChoice::TextField::IsValidText(std::string_view text) const
{
    return ChoiceQuestions::AcceptsText<TextField>(&TOTxMultipleChoice::CheckText, text);
}
size_t DTxMultipleChoice::TextField::GetMaxLength() const
{
    TOTxMultipleChoice* converter = ChoiceQuestions::Converter();
    // Without a converter the limit is 0. A negative answer is also raised to 0, as the cast to an
    // unsigned type would make it huge.
    return converter ? static_cast<size_t>(std::max(converter->GetMaxTextLength(), 0)) : 0;
}
bool DTxMultipleChoice::ManField::IsSupported() const
{
    return ChoiceQuestions::Supports(&TOTxMultipleChoice::IsManSupported, *this);
}
bool DTxMultipleChoice::ManField::IsValidText(std::string_view text) const
{
    return ChoiceQuestions::AcceptsText<ManField>(&TOTxMultipleChoice::CheckMan, text);
}

DTxMultipleChoice::DTxMultipleChoice()
{
    ApplyDefaults();
}

DTxMultipleChoice::DTxMultipleChoice(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
}

// The security level, the three signals, then each text followed by its "Man".
bool DTxMultipleChoice::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTxMultipleChoice&>(object);
    *ref = FieldRef();
    if (n == 0) {
        ref->field = &self.securityLevel;
        return true;
    }
    // Signals take the indexes 1 to kSignals, and ref->index tells the caller which one it got,
    // counted from 0.
    if (n >= 1 && n <= kSignals) {
        ref->field = &self.ios[static_cast<size_t>(n - 1)];
        ref->index = n - 1;
        return true;
    }
    // What follows the signals comes in pairs. With three signals, n = 4 gives choice 0 and its
    // text, n = 5 choice 0 and its "Man", n = 6 choice 1 and its text.
    const int choice = (n - 1 - kSignals) / 2;
    // The lower bound catches negative indexes, which would otherwise give a negative choice and
    // reach outside the arrays; 0 to kSignals have already returned above.
    if (n <= kSignals || choice >= kChoices)
        return false;
    const bool isText = (n - 1 - kSignals) % 2 == 0;
    // Text and "Man" are different types, so one side is cast to the common base to give the
    // conditional expression a single pointer type.
    ref->field = isText ? static_cast<DDataField*>(&self.texts[static_cast<size_t>(choice)])
                        : &self.mans[static_cast<size_t>(choice)];
    ref->index = choice;
    return true;
}

int32_t DTxMultipleChoice::GetWidth() const
{
    // Starting at 1 keeps the field one cell wide when the texts are all empty.
    size_t longest = 1;
    for (const TextField& text : texts)
        longest = std::max(longest, text.GetCurrentText().size());
    return static_cast<int32_t>(longest);
}

// There is no separate question for the number of signals: a model that supports the security
// level here is taken as one that uses a single signal.
bool DTxMultipleChoice::HasOneSignal() const
{
    return ChoiceQuestions::Supports(&TOTxMultipleChoice::IsSecurityLevelSupported, securityLevel);
}

// Only an object with no signal at all fails, once, on its first signal.
bool DTxMultipleChoice::CheckSignal()
{
    // One filled signal is enough, whichever it is.
    const bool anySignal = std::any_of(ios.begin(), ios.end(), [](const IOField& io) { return !io.IsEmpty(); });
    return anySignal || CheckIONotEmpty(*this, ios[0]);
}

// On a one-signal model the second and third signals are emptied. If one stayed filled,
// CheckSignal would accept the object even with its first signal empty.
void DTxMultipleChoice::AfterFieldsChanged()
{
    if (!HasOneSignal())
        return;
    ios[1].SetText({});
    ios[2].SetText({});
}

bool DTxMultipleChoice::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    const bool oneSignal = HasOneSignal();
    bool printed = true;
    if (page.IsTableMode()) {
        printed = PrintRow(page, kChoiceTitle, PrintedIO(page, ios[0]), {}, {});
    } else {
        printed = PrintHeading(page, kChoiceTitle);
        // Empty signals get no line, and on a one-signal model the loop ends after the first.
        for (int signal = 0; printed && signal < (oneSignal ? 1 : kSignals); ++signal) {
            IOField& io = ios[static_cast<size_t>(signal)];
            if (!io.IsEmpty())
                printed = page.PrintLine("\t" + PrintedIO(page, io), PrintContext::kLineMode);
        }
    }
    // Heads the three digit columns printed below, so it is left out when choices are printed as
    // plain numbers.
    if (printed && !oneSignal)
        printed = page.PrintLine("\t 1 2 3", PrintContext::kLineMode);
    for (int choice = 0; printed && choice < kChoices; ++choice) {
        const auto at = static_cast<size_t>(choice);
        // The line goes to the page as it is: the text's OEM bytes converted to ANSI.
        const std::string text = texts[at].GetAnsiText();
        const std::string man = mans[at].GetValue() ? LoadResString(kManText) : std::string();
        // With three signals the choice is split into bits, highest first, under the columns 1 2
        // 3: choice 3 prints as "0 1 1", choice 1 as "0 0 1". With one signal choice 3 prints as
        // "3".
        const std::string line =
            oneSignal ? FormatC("\t\t\t\t%1d\t%s\t%s", choice, text.c_str(), man.c_str())
                      : FormatC("\t\t\t\t%1d %1d %1d\t%s\t%s", (choice >> 2) & 1, (choice >> 1) & 1, choice & 1,
                                text.c_str(), man.c_str());
        printed = page.PrintLine(line, PrintContext::kLineMode);
    }
    // The table layout ends with the choices; the labelled one adds the security level after them.
    if (printed && !page.IsTableMode())
        printed = page.PrintField(kChoiceSecurityLevel, securityLevel);
    return printed;
}

} // namespace td
