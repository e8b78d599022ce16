// The field binding on real field types and real offscreen controls: load, compare,
// validate and store for pairs of field kind and variable kind, the controls' set-up
// (enabling, dependents, filters typed into, text limits) and the exchange with the
// controls.

#include "TestFields.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFParity.h"
#include "core/fields/DWString.h"
#include "objects/lists/DMultiLangString.h"
#include "platform/UserPrompt.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro70.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace td::test {
namespace {

using FK = FieldBinding::FieldKind;
using VK = FieldBinding::VariableKind;

// One field of every kind the table binds, and one variable of every kind.
struct Values {
    // The fields and variables below are separate storage that a FieldBinding refers to, so a
    // Values must outlive the records bound to it.
    Named<DEnumerated>* none = nullptr;
    DFParity enumerated;  // values 1 to 3; 0 is never allowed
    Named<DInteger> integer;
    Named<DUnsigned> unsignedField;
    Named<DBoolean> boolean;
    Named<DUnsignedLong> unsignedLong;
    Named<DString> string;
    Named<DDouble> real;
    DFColor color;
    Named<DWString> wide;
    DFMultiLangText multi;

    std::string text;
    std::u16string wideText;
    int32_t intValue = 0;
    uint32_t uintValue = 0;
    // Has the same C++ type as intValue, so only the kind named when it is bound tells the two
    // apart; the same goes for ulongValue and uintValue.
    int32_t longValue = 0;
    uint32_t ulongValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    DFColor colorValue;

    // Binds one field and one variable to the record, matching the member to the requested kinds.
    // A field kind with no member here fails the test and returns at once, leaving the variable
    // unbound as well.
    void Bind(FieldBinding& record, FK field, VK variable)
    {
        switch (field) {
        case FK::Enumerated: record.BindFieldKind1(enumerated); break;
        case FK::Integer: record.BindFieldKind2(integer); break;
        case FK::Unsigned: record.BindFieldKind3(unsignedField); break;
        case FK::Boolean: record.BindFieldKind4(boolean); break;
        case FK::UnsignedLong: record.BindFieldKind5(unsignedLong); break;
        case FK::String: record.BindFieldKind6(string); break;
        case FK::Double: record.BindFieldKind8(real); break;
        case FK::Color: record.BindFieldKind9(color); break;
        case FK::WideString: record.BindFieldKind10(wide); break;
        case FK::MultiLangString: record.BindFieldKind11(multi); break;
        default: FAIL() << "no test field of kind " << int(field);
        }
        switch (variable) {
        // Leaves the record with a field and no variable, the state that the "no variable" row
        // expects both Validate and Store to refuse.
        case VK::None: break;
        case VK::Text: record.BindVariable(text); break;
        case VK::WideText: record.BindVariable(wideText); break;
        case VK::Int: record.BindVariable(intValue); break;
        case VK::UInt: record.BindVariable(uintValue); break;
        // The kind is passed explicitly because an int32_t alone cannot say whether Int or Long is
        // meant.
        case VK::Long: record.BindVariable(longValue, VK::Long); break;
        case VK::ULong: record.BindVariable(ulongValue, VK::ULong); break;
        case VK::Float: record.BindVariable(floatValue); break;
        case VK::Double: record.BindVariable(doubleValue); break;
        case VK::Color: record.BindVariable(colorValue); break;
        }
    }
};

// One store to try: prepare fills the variable and, where needed, the field's earlier value; valid
// and stored are separate expectations because storing does not depend on validation.
struct StoreCase {
    const char* name;
    FK field;
    VK variable;
    std::function<void(Values&)> prepare;
    bool valid;
    // The expected return of Store, which is not proof of a change: the wide field bound to a text
    // reports true and still holds "kept".
    bool stored;
    // What the field holds after the store.
    std::function<void(Values&)> check;
};

TEST(FieldBindingTest, ValidatesAndStoresEachPairByItsRule)
{
    // The numbers sit on the edges of the rules. 65535 is the highest unsigned value, so 65536
    // fails validation; -32768 passes and -32769 fails. Conversions keep the 32-bit word, so
    // 0xFFFFFFFF becomes -1 in a signed field but 4294967295.0 in a real one. Reals are cut
    // towards zero: 7.9 gives 7, and 0.5 gives 0 and so false. A variable kind the field cannot
    // take gives false for both calls and leaves the field as it was.
    const StoreCase cases[] = {
        {"a real into an unsigned field is truncated", FK::Unsigned, VK::Float, [](Values& v) { v.floatValue = 7.9f; },
         true, true, [](Values& v) { EXPECT_EQ(v.unsignedField.GetValue(), 7u); }},
        {"a negative real is no unsigned value", FK::Unsigned, VK::Double, [](Values& v) { v.doubleValue = -1.0; },
         false, true, [](Values&) {}},
        {"an unsigned above 65535", FK::Unsigned, VK::UInt, [](Values& v) { v.uintValue = 65536; }, false, true,
         // Stores come after validation and write the word unchanged.
         [](Values& v) { EXPECT_EQ(v.unsignedField.GetValue(), 65536u); }},
        {"the lowest integer", FK::Integer, VK::Int, [](Values& v) { v.intValue = -32768; }, true, true,
         [](Values& v) { EXPECT_EQ(v.integer.GetValue(), -32768); }},
        {"below the lowest integer", FK::Integer, VK::Long, [](Values& v) { v.longValue = -32769; }, false, true,
         [](Values&) {}},
        {"an unsigned word is the same word in a signed field", FK::Integer, VK::ULong,
         [](Values& v) { v.ulongValue = 0xFFFFFFFFu; }, true, true, [](Values& v) { EXPECT_EQ(v.integer.GetValue(), -1); }},
        {"a number text into an integer", FK::Integer, VK::Text, [](Values& v) { v.text = "-12"; }, true, true,
         [](Values& v) { EXPECT_EQ(v.integer.GetValue(), -12); }},
        {"a check box state 2 stores true", FK::Boolean, VK::Int, [](Values& v) { v.intValue = 2; }, true, true,
         [](Values& v) { EXPECT_TRUE(v.boolean.GetValue()); }},
        {"a real below one stores false", FK::Boolean, VK::Float,
         [](Values& v) { v.boolean.SetValue(true); v.floatValue = 0.5f; }, true, true,
         [](Values& v) { EXPECT_FALSE(v.boolean.GetValue()); }},
        {"a boolean takes no text", FK::Boolean, VK::Text, [](Values& v) { v.text = "TRUE"; }, false, false,
         [](Values& v) { EXPECT_FALSE(v.boolean.GetValue()); }},
        {"an enumerated value the field allows", FK::Enumerated, VK::Int, [](Values& v) { v.intValue = 3; }, true,
         true, [](Values& v) { EXPECT_EQ(v.enumerated.GetValue(), 3); }},
        {"the enumerated field's excluded value", FK::Enumerated, VK::UInt, [](Values& v) { v.uintValue = 0; },
         false, true, [](Values&) {}},
        {"a wide field through a text writes nothing", FK::WideString, VK::Text,
         [](Values& v) { v.wide.SetWideText(u"kept"); v.text = "other"; }, true, true,
         [](Values& v) { EXPECT_EQ(v.wide.GetWideText(), u"kept"); }},
        {"a wide text into a wide field", FK::WideString, VK::WideText, [](Values& v) { v.wideText = u"\u03a9"; },
         true, true, [](Values& v) { EXPECT_EQ(v.wide.GetWideText(), u"\u03a9"); }},
        {"a wide text into an integer", FK::Integer, VK::WideText, [](Values& v) { v.wideText = u"1"; }, false,
         false, [](Values&) {}},
        {"a real into a real field keeps its fraction", FK::Double, VK::Float, [](Values& v) { v.floatValue = 2.5f; },
         true, true, [](Values& v) { EXPECT_EQ(v.real.GetValue(), 2.5); }},
        {"an unsigned word into a real field is zero-extended", FK::Double, VK::UInt,
         [](Values& v) { v.uintValue = 0xFFFFFFFFu; }, true, true,
         [](Values& v) { EXPECT_EQ(v.real.GetValue(), 4294967295.0); }},
        {"a signed word into a real field keeps its sign", FK::Double, VK::Long, [](Values& v) { v.longValue = -3; },
         true, true, [](Values& v) { EXPECT_EQ(v.real.GetValue(), -3.0); }},
        // Without the guard the real was cast to a 32-bit integer, which is undefined.
        {"a real beyond 32 bits is refused by an integer field", FK::UnsignedLong, VK::Double,
         [](Values& v) { v.unsignedLong.SetValue(5); v.doubleValue = 1e10; }, false, false,
         [](Values& v) { EXPECT_EQ(v.unsignedLong.GetValue(), 5u); }},
        {"a colour in the palette", FK::Color, VK::Color, [](Values& v) { v.colorValue.SetValue(4); }, true, true,
         [](Values& v) { EXPECT_EQ(v.color.GetValue(), 4u); }},
        {"a colour field takes no number", FK::Color, VK::Int, [](Values& v) { v.intValue = 4; }, false, false,
         [](Values& v) { EXPECT_EQ(v.color.GetValue(), 0u); }},
        {"no variable", FK::String, VK::None, [](Values&) {}, false, false, [](Values&) {}},
    };
    // Every row gets fresh values and a fresh record, so no row sees what another stored.
    for (const StoreCase& row : cases) {
        SCOPED_TRACE(row.name);
        Values values;
        row.prepare(values);
        FieldBinding record;
        values.Bind(record, row.field, row.variable);
        EXPECT_EQ(record.Validate(), row.valid);
        // Called even after a failed Validate, which shows that Store does not repeat the check:
        // the caller has to validate first.
        EXPECT_EQ(record.Store(true), row.stored);
        row.check(values);
    }
}

// One load to try; differs is the expected answer of both the comparison and the load that follows
// it.
struct LoadCase {
    const char* name;
    FK field;
    VK variable;
    std::function<void(Values&)> prepare;
    bool differs;
    std::function<void(Values&)> check;
};

TEST(FieldBindingTest, LoadsTheFieldIntoTheVariableOnlyWhenTheyDiffer)
{
    // A true boolean loads as 1, so a variable holding 2 counts as different. The signed -5
    // becomes the word 0xFFFFFFFB in an unsigned variable but stays -5.0 in a real, and -7.9 is
    // cut to -7. The double 0.1 and 0.1f are not equal as doubles; the field's value is narrowed
    // to float before comparing, so that row reports no difference.
    const LoadCase cases[] = {
        {"a boolean loads as 1", FK::Boolean, VK::Int, [](Values& v) { v.boolean.SetValue(true); v.intValue = 2; },
         true, [](Values& v) { EXPECT_EQ(v.intValue, 1); }},
        {"a signed field into an unsigned word", FK::Integer, VK::UInt, [](Values& v) { v.integer.SetValue(-5); },
         true, [](Values& v) { EXPECT_EQ(v.uintValue, 0xFFFFFFFBu); }},
        {"a signed field into a real", FK::Integer, VK::Double, [](Values& v) { v.integer.SetValue(-5); }, true,
         [](Values& v) { EXPECT_EQ(v.doubleValue, -5.0); }},
        {"an unsigned long field into a real", FK::UnsignedLong, VK::Float,
         [](Values& v) { v.unsignedLong.SetValue(4000000000u); }, true,
         [](Values& v) { EXPECT_EQ(v.floatValue, 4e9f); }},
        {"a real field into an integer is truncated", FK::Double, VK::Int, [](Values& v) { v.real.SetValue(-7.9); },
         true, [](Values& v) { EXPECT_EQ(v.intValue, -7); }},
        {"reals compare in the variable's precision", FK::Double, VK::Float,
         [](Values& v) { v.real.SetValue(0.1); v.floatValue = 0.1f; }, false,
         [](Values& v) { EXPECT_EQ(v.floatValue, 0.1f); }},
        {"an equal word is no difference", FK::Unsigned, VK::ULong,
         [](Values& v) { v.unsignedField.SetValue(9); v.ulongValue = 9; }, false, [](Values&) {}},
        {"a wide field through a text loads nothing", FK::WideString, VK::Text,
         [](Values& v) { v.wide.SetWideText(u"abc"); v.text = "x"; }, true,
         [](Values& v) { EXPECT_EQ(v.text, ""); }},
        {"a multi-language text into a wide text", FK::MultiLangString, VK::WideText,
         [](Values& v) { v.multi.SetWideText(u"\u00e9t\u00e9", true); }, true,
         [](Values& v) { EXPECT_EQ(v.wideText, u"\u00e9t\u00e9"); }},
        {"a colour", FK::Color, VK::Color, [](Values& v) { v.color.SetValue(12); }, true,
         [](Values& v) { EXPECT_EQ(v.colorValue.GetValue(), 12u); }},
        {"a colour field gives no text", FK::Color, VK::Text, [](Values& v) { v.color.SetValue(12); }, false,
         [](Values& v) { EXPECT_EQ(v.text, ""); }},
    };
    for (const LoadCase& row : cases) {
        SCOPED_TRACE(row.name);
        Values values;
        row.prepare(values);
        FieldBinding record;
        values.Bind(record, row.field, row.variable);
        // Comparing must leave the variable alone: the load right after it has to find the same
        // difference again.
        EXPECT_EQ(record.Exchange(FieldBinding::kCompare), row.differs);
        EXPECT_EQ(record.Exchange(FieldBinding::kLoad), row.differs);
        row.check(values);
        // Once loaded, variable and field must compare equal. Rows with a wide field are exempt,
        // since a text variable receives an empty text there and not the field's content.
        EXPECT_FALSE(record.Exchange(FieldBinding::kCompare) && row.field != FK::WideString);
    }
}

// The conversion belongs to the control, not to the variable kind: with an edit attached, a load
// turns field bytes into ANSI and a store turns them back; with the control removed, the same text
// variable passes through unchanged.
TEST(FieldBindingTest, TextsOfAControlAreConvertedBetweenAnsiAndTheFieldsOemCodePage)
{
    Values values;
    QLineEdit edit;
    const std::string ansi = "\xe9t\xe9";   // "été" in the ANSI code page
    const std::string oem = "\x82t\x82";    // the same in the OEM code page
    values.string.SetText(oem);
    values.multi.SetTextString(oem, true);
    for (FK kind : {FK::String, FK::MultiLangString}) {
        SCOPED_TRACE(int(kind));
        FieldBinding record;
        values.Bind(record, kind, VK::Text);
        record.SetControl(&edit);
        // The first round ends with the ANSI text in this variable. Without clearing it, the
        // second round's load would find no difference and return false.
        values.text.clear();
        EXPECT_TRUE(record.Exchange(FieldBinding::kLoad));
        EXPECT_EQ(values.text, ansi);
        // The letter à is 0xE0 in the ANSI code page and 0x85 in the OEM one, so a store that
        // skipped the conversion would show up as 0xE0 in the field.
        values.text = "\xe0";
        EXPECT_TRUE(record.Store(true));
        EXPECT_EQ(record.GetField()->GetTextValue(), "\x85");
        record.SetControl(nullptr);
        values.text = ansi;
        EXPECT_TRUE(record.Store(true));
        EXPECT_EQ(record.GetField()->GetTextValue(), ansi) << "without a control the text is taken as it is";
    }
}

// The same record is set up twice, first with the field unsupported and then supported, to show
// that the disabled state is undone and that validation starts to count again.
TEST(FieldBindingTest, AFieldTheTerminalDoesNotSupportDisablesItsControlsAndValidatesAnything)
{
    Values values;
    values.unsignedField.supported = false;
    QWidget owner;
    QLineEdit edit(&owner);
    std::vector<std::unique_ptr<QWidget>> dependents;
    FieldBinding record;
    values.Bind(record, FK::Unsigned, VK::Text);
    record.SetControl(&edit);
    // Dependents added by number are looked up among the dialog's children, so the record needs
    // the dialog as well as the control.
    record.SetDialog(&owner);
    // Each round adds one dependent by pointer and one by number, so the vector alternates between
    // the two. Eleven rounds give 22 widgets, and the last pair, at indexes 20 and 21, is the
    // eleventh of its sort and stays enabled.
    for (int i = 0; i < 11; ++i) {
        dependents.push_back(std::make_unique<QWidget>(&owner));
        record.AddDependentControl(dependents.back().get());
        auto& item = dependents.emplace_back(std::make_unique<QWidget>(&owner));
        SetDialogItemId(item.get(), 100 + i);
        record.AddDependentItem(100 + i);
    }
    // Not a valid unsigned value. It passes while the field is unsupported and is refused by the
    // last check, once the field is supported.
    values.text = "not a number";
    record.SetupControl();
    EXPECT_FALSE(edit.isEnabled());
    for (size_t i = 0; i < dependents.size(); ++i)
        EXPECT_EQ(dependents[i]->isEnabled(), i >= 20) << "only the first ten of each are dependents: " << i;
    EXPECT_TRUE(record.Validate());

    values.unsignedField.supported = true;
    record.SetupControl();
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_TRUE(dependents[0]->isEnabled());
    EXPECT_FALSE(record.Validate());
}

// Converts a dependent's position into a field value: position 0 becomes 1 and position 1 becomes
// 2.
int32_t plusOne(int32_t value)
{
    return value + 1;
}

// With a converter set, a dependent is enabled according to the value its position converts to,
// and not just by whether the field is supported. The last part drops the converter and shows the
// plain rule again.
TEST(FieldBindingTest, DependentItemsFollowTheValueTheyStandFor)
{
    QWidget owner;
    QRadioButton first(&owner), second(&owner), third(&owner);
    SetDialogItemId(&first, 10);
    SetDialogItemId(&second, 11);
    SetDialogItemId(&third, 12);
    struct Row {
        FK kind;
        bool firstEnabled, secondEnabled;
    };
    // Positions 0, 1, 2 stand for the values 1, 2, 3 of the enumerated field, all allowed;
    // a field kind without values leaves the items as they are.
    for (const Row& row : {Row{FK::Enumerated, true, true}, Row{FK::Boolean, true, true},
                           Row{FK::Integer, false, false}}) {
        SCOPED_TRACE(int(row.kind));
        // Both start disabled so that being enabled is visible. For the integer kind, false
        // therefore means that the set-up left the item untouched.
        first.setEnabled(false);
        second.setEnabled(false);
        Values values;
        FieldBinding record;
        values.Bind(record, row.kind, VK::Int);
        record.SetDialog(&owner);
        record.SetToFieldConverter(plusOne);
        // The order of these calls sets the positions: item 10 is position 0 and item 11 is
        // position 1. Swapping them would change the value each stands for.
        record.AddDependentItem(10);
        record.AddDependentItem(11);
        record.SetupControl();
        EXPECT_EQ(first.isEnabled(), row.firstEnabled);
        EXPECT_EQ(second.isEnabled(), row.secondEnabled);
    }
    // Without a converter the position means nothing: every item goes with the field.
    Values values;
    FieldBinding record;
    values.Bind(record, FK::Integer, VK::Int);
    record.SetDialog(&owner);
    record.AddDependentItem(12);
    third.setEnabled(false);
    record.SetupControl();
    EXPECT_TRUE(third.isEnabled());
}

// A predicate no control filter is made for.
bool vowelsOnly(unsigned char c)
{
    // The filters take an unsigned char, while find expects a plain char, hence the cast.
    return std::string_view("aeiou").find(static_cast<char>(c)) != std::string_view::npos;
}

// One edit to set up and type into; shown is the text that must remain after the filter and the
// limit have both acted.
struct FilterCase {
    const char* name;
    FK field;
    VK variable;
    CharFilter filter;
    // 0 means that the record sets no limit of its own and the binder's or the control's stays in
    // force.
    int32_t limit;
    const char* typed;
    const char* shown;
    int maxLength;
};

TEST(FieldBindingTest, EditsGetTheFilterAndTextLimitOfTheirKindAndBinder)
{
    // The minus sign passes for a signed word and is dropped for an unsigned one, so "-4x5" leaves
    // "45"; the blank in "-12 3" passes too. Six characters are enough for -32768 and five for
    // 65535. With the record's own limit of 3, "12345" stops at "123". The text rows keep 32767,
    // which is QLineEdit's default length. The last row's filter would reject x, y and z; that
    // they appear shows it was not installed.
    const FilterCase cases[] = {
        {"signed word", FK::Integer, VK::Int, nullptr, 0, "-1a2 3", "-12 3", 6},
        {"unsigned word", FK::Unsigned, VK::UInt, nullptr, 0, "-4x5", "45", 5},
        {"unsigned long", FK::UnsignedLong, VK::ULong, nullptr, 0, "+7", "7", 11},
        {"real", FK::Double, VK::Double, nullptr, 0, "-1.5E+3x", "-1.5E+3", 25},
        {"text without a filter", FK::String, VK::Text, nullptr, 0, "a-b.c", "a-b.c", 32767},
        {"a record's own limit replaces the binder's", FK::Unsigned, VK::UInt, nullptr, 3, "12345", "123", 3},
        {"a record's own filter", FK::String, VK::Text, IsDigitOrSpace, 0, "1a2", "12", 32767},
        {"a filter the installer does not know", FK::String, VK::Text, vowelsOnly, 0, "xyz", "xyz", 32767},
    };
    for (const FilterCase& row : cases) {
        SCOPED_TRACE(row.name);
        Values values;
        QLineEdit edit;
        FieldBinding record;
        values.Bind(record, row.field, row.variable);
        record.SetControl(&edit);
        // Set even when it is null, which leaves the choice of filter to the binder. The limit, by
        // contrast, is set only when the row has one.
        record.SetCharFilter(row.filter);
        if (row.limit)
            record.SetTextLimit(row.limit);
        record.SetupControl();
        // Real key events are needed here, because setText would put the text in without passing a
        // key filter.
        QTest::keyClicks(&edit, row.typed);
        EXPECT_EQ(edit.text().toStdString(), row.shown);
        EXPECT_EQ(edit.maxLength(), row.maxLength);
    }
}

TEST(FieldBindingTest, ATextLongerThanTheLimitIsShownWholeAndTypingStaysLimited)
{
    // Loaded before or after the limit is set, a field's longer text was cut by the edit,
    // and OK stored the cut text although the user had not touched it.
    const std::string longText = "a text of twenty-six chars";
    // Runs both orders of set-up and loading, because a limit applied after the text could cut it
    // just as a limit applied before it could.
    for (bool limitFirst : {true, false}) {
        SCOPED_TRACE(limitFirst ? "limit first" : "text first");
        Values values;
        values.text = longText;
        QWidget owner;
        auto* edit = new QLineEdit(&owner);
        auto* combo = new QComboBox(&owner);
        combo->setEditable(true);
        FieldBinding records[2];
        for (FieldBinding& record : records) {
            values.Bind(record, FK::String, VK::Text);
            // Well below the 26 characters of the text, so any cut would be seen.
            record.SetTextLimit(8);
        }
        records[0].SetControl(edit);
        records[1].SetControl(combo);
        // Each pass does one of the two steps for both records. With limitFirst, pass 0 sets up
        // the controls and pass 1 shows the text; without it, pass 0 shows the text and pass 1
        // sets up.
        for (int pass = 0; pass < 2; ++pass) {
            for (FieldBinding& record : records) {
                if ((pass == 0) == limitFirst)
                    record.SetupControl();
                else
                    record.ExchangeControl(false);
            }
        }
        EXPECT_EQ(edit->text().toStdString(), longText);
        EXPECT_EQ(combo->currentText().toStdString(), longText);
    }
    // A text within the limit leaves the limit as it is.
    QLineEdit edit;
    // Five characters fit into eight, so showing "short" must not raise the limit. Typing
    // afterwards stops after "longer t", which is eight characters with the blank.
    SetControlTextLimit(&edit, 8);
    ShowWholeText(&edit, "short");
    EXPECT_EQ(edit.maxLength(), 8);
    edit.clear();
    QTest::keyClicks(&edit, "longer than eight");
    EXPECT_EQ(edit.text(), "longer t");
}

TEST(FieldBindingTest, ItemsWithoutABinderLimitTakeTheLimitOfTheirVariableKind)
{
    Values values;
    QWidget owner;
    QLineEdit longEdit(&owner), textEdit(&owner), unsignedEdit(&owner);
    QComboBox combo(&owner);
    // A combo box has a line edit only while it is editable; without this, lineEdit() would be
    // null in the last check.
    combo.setEditable(true);
    // Describes item n on request: it fills the record and returns true, or returns false for a
    // number past the last item. The items are thus listed by numbering the cases from 0 without
    // gaps.
    auto describe = [&](int n, FieldBinding& record) {
        switch (n) {
        case 0: record.BindFieldKind6(values.string); record.BindVariable(values.longValue, VK::Long);
            record.SetControl(&longEdit); return true;
        case 1: record.BindFieldKind6(values.string); record.BindVariable(values.text);
            record.SetControl(&textEdit); return true;
        case 2: record.BindFieldKind3(values.unsignedField); record.BindVariable(values.ulongValue, VK::ULong);
            record.SetControl(&unsignedEdit); return true;
        case 3: record.BindFieldKind6(values.string); record.BindVariable(values.floatValue);
            record.SetControl(&combo); return true;
        default: return false;
        }
    };
    DialogItems(describe).SetupItemControls();
    // The string field brings no limit of its own, so the long variable's 10 applies; in the same
    // way the float variable gives the combo box 20.
    EXPECT_EQ(longEdit.maxLength(), 10);
    EXPECT_EQ(textEdit.maxLength(), 32767);
    EXPECT_EQ(unsignedEdit.maxLength(), 5) << "the binder's limit replaces the variable's 11";
    EXPECT_EQ(combo.lineEdit()->maxLength(), 20);
}

// ExchangeControl(false) shows the variable in the control and ExchangeControl(true) reads the
// control back into the variable. The parts below go through the control classes one by one; for
// numbers and texts the variable kind decides how the content is written and parsed.
TEST(FieldBindingTest, ControlsExchangeByTheirClassAndTheVariableKind)
{
    QWidget owner;
    owner.setWindowTitle("Owner");
    Values values;

    QCheckBox box(&owner);
    // Without three states the box could not show the value 2 and give it back.
    box.setTristate(true);
    FieldBinding check;
    values.Bind(check, FK::Boolean, VK::Int);
    check.SetControl(&box);
    for (int state : {2, 1, 0}) {
        values.intValue = state;
        ASSERT_TRUE(check.ExchangeControl(false));
        // A value that no state uses, so the number read back can only have come from the box.
        values.intValue = -9;
        ASSERT_TRUE(check.ExchangeControl(true));
        EXPECT_EQ(values.intValue, state);
    }

    QButtonGroup group;
    QRadioButton a(&owner), b(&owner), c(&owner);
    // The order of adding gives the buttons their numbers: a is 0, b is 1 and c is 2.
    group.addButton(&a);
    group.addButton(&b);
    group.addButton(&c);
    FieldBinding radio;
    values.Bind(radio, FK::Enumerated, VK::Int);
    // The record is given just the first button; the others are reached through the group they
    // share.
    radio.SetControl(&a);
    values.intValue = 2;
    ASSERT_TRUE(radio.ExchangeControl(false));
    EXPECT_TRUE(c.isChecked());
    b.click();
    ASSERT_TRUE(radio.ExchangeControl(true));
    EXPECT_EQ(values.intValue, 1);
    // Stands for no selection. An exclusive group does not drop its checked button when it is
    // clicked again, so this state has to be checked separately.
    values.intValue = -1;
    ASSERT_TRUE(radio.ExchangeControl(false));
    EXPECT_FALSE(a.isChecked() || b.isChecked() || c.isChecked());

    QComboBox list(&owner);
    list.addItems({"x", "y"});
    FieldBinding index;
    values.Bind(index, FK::Enumerated, VK::UInt);
    index.SetControl(&list);
    // The variable holds the index in the list and not the text: 1 selects "y".
    values.uintValue = 1;
    ASSERT_TRUE(index.ExchangeControl(false));
    EXPECT_EQ(list.currentText(), "y");

    QLineEdit edit(&owner);
    FieldBinding real;
    values.Bind(real, FK::Double, VK::Double);
    real.SetControl(&edit);
    // Must appear in its short form and not with the digits of the nearest binary value.
    values.doubleValue = 0.1;
    ASSERT_TRUE(real.ExchangeControl(false));
    EXPECT_EQ(edit.text(), "0.1");
    // Blanks around the number and an exponent are both accepted, so this reads as 25.
    edit.setText(" 2.5e1 ");
    ASSERT_TRUE(real.ExchangeControl(true));
    EXPECT_EQ(values.doubleValue, 25.0);

    FieldBinding text;
    values.Bind(text, FK::String, VK::Text);
    text.SetControl(&edit);
    // The control holds Unicode, the variable a single ANSI byte: é is read back as 0xE9.
    edit.setText(QString::fromUtf8("\u00e9"));
    ASSERT_TRUE(text.ExchangeControl(true));
    EXPECT_EQ(values.text, "\xe9") << "variables hold the ANSI code page";

    QPlainTextEdit lines(&owner);
    FieldBinding multiLine;
    values.Bind(multiLine, FK::String, VK::Text);
    multiLine.SetControl(&lines);
    values.text = "one\ntwo";
    ASSERT_TRUE(multiLine.ExchangeControl(false));
    EXPECT_EQ(lines.toPlainText(), "one\ntwo");
    // appendPlainText starts a new paragraph, which is read back as one line feed before "three".
    lines.appendPlainText("three");
    ASSERT_TRUE(multiLine.ExchangeControl(true));
    EXPECT_EQ(values.text, "one\ntwo\nthree");

    QPushButton push("Browse", &owner);
    FieldBinding pushed;
    values.Bind(pushed, FK::Integer, VK::Int);
    pushed.SetControl(&push);
    values.intValue = 5;
    // Success here means only that there was nothing to do; returning false would look like a
    // refused input to the caller.
    EXPECT_TRUE(pushed.ExchangeControl(true)) << "a push button exchanges nothing";
    EXPECT_EQ(values.intValue, 5);
}

// Follows the third state once round. The variable counts 0 as unchecked, 1 as checked and 2 as
// indeterminate, which differs from Qt, where 1 is partially checked and 2 is checked. The boolean
// field keeps only true, so the load brings back 1 and the box ends up checked.
TEST(FieldBindingTest, AnIndeterminateCheckBoxStoresTrueAndComesBackChecked)
{
    QCheckBox box;
    box.setTristate(true);
    box.setCheckState(Qt::PartiallyChecked);
    Values values;
    FieldBinding record;
    values.Bind(record, FK::Boolean, VK::Int);
    record.SetControl(&box);
    ASSERT_TRUE(record.ExchangeControl(true));
    EXPECT_EQ(values.intValue, 2);
    ASSERT_TRUE(record.Validate());
    ASSERT_TRUE(record.Store(true));
    EXPECT_TRUE(values.boolean.GetValue());
    // Returns true because the variable still holds 2 while a true field loads as 1.
    EXPECT_TRUE(record.Exchange(FieldBinding::kLoad));
    EXPECT_EQ(values.intValue, 1);
    ASSERT_TRUE(record.ExchangeControl(false));
    EXPECT_EQ(box.checkState(), Qt::Checked);
}

TEST(FieldBindingTest, ATextTheVariableCannotTakeIsRefusedWithAMessage)
{
    ScriptedUserPrompt prompt;
    // While this scope lives, messages go to the scripted prompt, which records them for the
    // checks below.
    UserPromptScope scope(prompt);
    QWidget owner;
    owner.setWindowTitle("Owner");
    QLineEdit edit(&owner);
    Values values;
    struct Row {
        VK kind;
        const char* text;
        const char* message;
    };
    // The four texts fail for different reasons: a letter after the digits, a minus sign for an
    // unsigned variable, a number too large for 32 bits, and no number at all.
    for (const Row& row : {Row{VK::Int, "12x", "Please enter an integer."},
                           Row{VK::UInt, "-3", "Please enter a positive integer."},
                           Row{VK::Long, "99999999999", "Please enter an integer."},
                           Row{VK::Float, "", "Please enter a number."}}) {
        SCOPED_TRACE(row.text);
        // One prompt serves every row, so the messages of the row before must go for the count of
        // 1 to hold.
        prompt.ClearAsked();
        FieldBinding record;
        // The field is a real one in every row, so the wording of the message depends on the
        // variable kind alone.
        values.Bind(record, FK::Double, row.kind);
        record.SetControl(&edit);
        edit.setText(row.text);
        EXPECT_FALSE(record.ExchangeControl(true));
        ASSERT_EQ(prompt.Asked().size(), 1u);
        EXPECT_EQ(prompt.Asked()[0].text, row.message);
        // The caption is the title of the window that contains the control.
        EXPECT_EQ(prompt.Asked()[0].caption, "Owner");
    }
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

// Two items show one library text: a store of either must not rewrite the text the other
// still shows, so both store with the share flag off; alone, an item rewrites its text.
TEST(FieldBindingTest, ItemsSharingALibraryTextStoreWithoutSharing)
{
    // Declared first so that it is destroyed after the fields, whose library texts belong to the
    // project.
    ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    ASSERT_TRUE(project.Project().CreateParts(0));
    ASSERT_EQ(project.Project().AddLanguage(nullptr, "English"), 0);
    DFMultiLangText first, second, alone;
    first.SetTextString("Start", true);
    // Index 0 is ruled out before use, so the comparisons below are known to concern a real
    // library entry.
    const uint32_t shared = first.GetValue().GetLibraryIndex();
    ASSERT_NE(shared, 0u);
    // Points the second field at the same entry without storing a text, so the two now share
    // "Start".
    second.SetLibraryIndex(shared);
    alone.SetTextString("Stop", true);
    const uint32_t own = alone.GetValue().GetLibraryIndex();

    // The first and third texts differ from their fields, while the second still matches. Only the
    // first and third items are therefore changes to store.
    std::string firstText = "Go", secondText = "Start", aloneText = "Halt";
    auto describe = [&](int n, FieldBinding& record) {
        DFMultiLangText* fields[] = {&first, &second, &alone};
        std::string* texts[] = {&firstText, &secondText, &aloneText};
        // Comes before the arrays are indexed, and also marks the end of the items: 0, 1 and 2
        // exist.
        if (n > 2)
            return false;
        // No control is set, so the texts are stored as they are, without a change of code page.
        record.BindFieldKind11(*fields[n]);
        record.BindVariable(*texts[n]);
        return true;
    };
    DialogItems items(describe);
    FieldBinding record;
    describe(0, record);
    // The record alone cannot show that its entry is shared; the item list finds out by comparing
    // it with the other items.
    EXPECT_TRUE(items.IsDuplicate(0, record));
    // For the shared item, "Go" goes to a different entry and "Start" stays for the second item.
    // The unshared third item keeps its index and has the text behind it replaced by "Halt".
    items.StoreChangedItems();

    EXPECT_EQ(first.GetCurrentText(), "Go");
    EXPECT_NE(first.GetValue().GetLibraryIndex(), shared) << "the changed item left the shared entry";
    EXPECT_EQ(second.GetValue().GetLibraryIndex(), shared);
    EXPECT_EQ(second.GetCurrentText(), "Start") << "the other item's text was not rewritten";
    EXPECT_EQ(alone.GetValue().GetLibraryIndex(), own);
    EXPECT_EQ(alone.GetCurrentText(), "Halt") << "an item of its own rewrites its library text";
}

} // namespace
} // namespace td::test
