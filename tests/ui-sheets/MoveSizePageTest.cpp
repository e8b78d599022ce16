// The "Move" and "Size" tabs of the dynamics page on the shapes of a populated project's
// graphic block: the rectangle has a move function on D8192, the ellipse no function. A
// sheet of the rectangle or ellipse holds the dynamics page alone; it is driven offscreen
// with Qt Test input and the working copy, the object and the project file are checked.

#include "ui-sheets/SheetFixture.h"

#include "core/DFuncContainer.h"
#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/graphics/DSizeFunc.h"
#include "project/ProjectFile.h"
#include "support/TempDir.h"
#include "ui/sheets/CMoveFuncPage.h"
#include "ui/sheets/CSizeFuncPage.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <fstream>
#include <iterator>
#include <sstream>

namespace td::test {
namespace {

using Kind = DiaDynamics::FunctionKind;

// Item order of the number edits.
enum Number { FromX, FromY, ToX, ToY, ValueLowX, ValueHighX, ValueLowY, ValueHighY };

class MoveSizePage : public SheetTest {
protected:
    static CMoveFuncPage& Move(DiaDynamics& dynamics)
    {
        return *dynamic_cast<CMoveFuncPage*>(dynamics.FunctionPage(Kind::Move));
    }
    static CSizeFuncPage& Size(DiaDynamics& dynamics)
    {
        return *dynamic_cast<CSizeFuncPage*>(dynamics.FunctionPage(Kind::Size));
    }
    static uint32_t Value(QLineEdit* edit) { return edit->text().toUInt(); }
    static std::string Signal(const DIOValue& io) { return io.GetAddress(); }
    static std::string FileBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The origin radios other than upper left that are enabled.
    static int FreeCorners(CSizeFuncPage& page)
    {
        int free = 0;
        for (int index : {0, 2, 3})
            free += page.OriginButtons()->button(index)->isEnabled() ? 1 : 0;
        return free;
    }

    DGrRectangle& Rectangle() { return *Find<DGrRectangle>(); }
    DGrEllipse& Ellipse() { return *Find<DGrEllipse>(); }
    // A symbol, which takes size functions as well as move functions.
    DGrStaticSymbol& Symbol() { return *Find<DGrStaticSymbol>(); }
};

TEST_F(MoveSizePage, WithoutFunctionTheMovePageShowsDefaultsAndOkCreatesNothing)
{
    DGrEllipse& ellipse = Ellipse();
    auto sheet = OpenDynamics(ellipse, Kind::Move);
    CMoveFuncPage& page = Move(*sheet->dynamics);
    EXPECT_EQ(page.Function(), nullptr);
    const auto x = static_cast<uint32_t>(ellipse.GetX());
    const auto y = static_cast<uint32_t>(ellipse.GetY());
    EXPECT_EQ(Value(page.NumberEdit(FromX)), x);
    EXPECT_EQ(Value(page.NumberEdit(FromY)), y);
    EXPECT_EQ(Value(page.NumberEdit(ToX)), x + uint32_t(GetDisplayWidth() / 2));
    EXPECT_EQ(Value(page.NumberEdit(ToY)), y + uint32_t(GetDisplayHeight() / 2));
    EXPECT_EQ(Value(page.NumberEdit(ValueLowX)), 0u);
    EXPECT_EQ(Value(page.NumberEdit(ValueHighX)), 100u);
    EXPECT_EQ(Value(page.NumberEdit(ValueHighY)), 100u);
    // A number typed without a signal is no change of the object.
    Type(page.NumberEdit(ToX), "300");
    EXPECT_FALSE(sheet->GetButton(QDialogButtonBox::Apply)->isEnabled());
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(FunctionCount(ellipse), 0);
}

TEST_F(MoveSizePage, AnXSignalAloneCreatesAMoveFunctionWithTheShownNumbers)
{
    DGrEllipse& ellipse = Ellipse();
    auto sheet = OpenDynamics(ellipse, Kind::Move);
    CMoveFuncPage& page = Move(*sheet->dynamics);
    const uint32_t toY = Value(page.NumberEdit(ToY));
    Type(page.SignalEdit(false), kWord);
    EXPECT_TRUE(sheet->windowTitle().endsWith(" *"));
    Type(page.NumberEdit(ToX), "150");
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    ASSERT_EQ(CountOf(ellipse, DMoveFunc::kTypeId), 1);
    auto& move = *FunctionOf<DMoveFunc>(ellipse);
    EXPECT_EQ(Signal(move.ioX), kWord);
    EXPECT_TRUE(move.ioY.IsEmpty());
    EXPECT_EQ(move.x2.GetValue(), 150u);
    EXPECT_EQ(move.y2.GetValue(), toY);
    EXPECT_EQ(move.valHighY.GetValue(), 100u);
    EXPECT_TRUE(m_document.modified);
}

// Each entry is refused on Apply with its message; the page names the control to focus.
TEST_F(MoveSizePage, RefusedEntriesKeepTheObjectAndNameTheFailingControl)
{
    struct Case {
        const char* name;
        bool y;          // the entry is typed into the Y group
        const char* signal;
        int number;      // -1: none
        const char* value;
        const char* message;
        int failing;     // -2 X signal, -1 Y signal, else the number edit
    };
    const Case cases[] = {
        {"equal positions", false, kWord, FromX, "50", "From value must be smaller than To value", FromX},
        {"digital Y signal", true, kBit, -1, "", "I/O must be of word type", -1},
        {"equal values", false, kWord, ValueLowX, "100", "From value must be smaller than To value", ValueLowX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrEllipse& ellipse = Ellipse();
        auto sheet = OpenDynamics(ellipse, Kind::Move);
        CMoveFuncPage& page = Move(*sheet->dynamics);
        Type(page.SignalEdit(c.y), c.signal);
        if (c.number == FromX) {
            Type(page.NumberEdit(FromX), c.value);
            Type(page.NumberEdit(ToX), c.value);
        } else if (c.number >= 0) {
            Type(page.NumberEdit(c.number), c.value);
        }
        m_prompt.ClearAsked();
        EXPECT_FALSE(sheet->OnApplyButton());
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), c.message);
        EXPECT_EQ(CountOf(ellipse, DMoveFunc::kTypeId), 0);
        PageValidationResult result;
        ASSERT_TRUE(page.UpdateData(true));
        EXPECT_FALSE(page.Validate(result));
        QWidget* expected = c.failing == -2 ? page.SignalEdit(false)
                            : c.failing == -1 ? page.SignalEdit(true)
                                              : page.NumberEdit(c.failing);
        EXPECT_EQ(result.GetFailingControl(), expected);
        Click(*sheet, QDialogButtonBox::Cancel);
        EXPECT_EQ(FunctionCount(ellipse), 0);
    }
}

// Without the signals now in the controls, the check judged the word signal stored before
// and let a bit signal through.
TEST_F(MoveSizePage, ABitSignalTypedOverAStoredWordSignalIsRefused)
{
    DGrRectangle& rectangle = Rectangle();
    auto sheet = OpenDynamics(rectangle, Kind::Move);
    CMoveFuncPage& page = Move(*sheet->dynamics);
    ASSERT_NE(page.Function(), nullptr);
    EXPECT_EQ(page.SignalEdit(false)->text().toStdString(), kWord);
    // The stored function is otherwise valid.
    Type(page.NumberEdit(ToY), "100");
    Type(page.NumberEdit(ValueHighY), "100");
    ASSERT_TRUE(sheet->OnApplyButton());
    Type(page.SignalEdit(false), kBit);
    EXPECT_FALSE(sheet->OnApplyButton());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "I/O must be of word type");
    Click(*sheet, QDialogButtonBox::Cancel);
    ASSERT_NE(FunctionOf<DMoveFunc>(rectangle), nullptr);
    EXPECT_EQ(Signal(FunctionOf<DMoveFunc>(rectangle)->ioX), kWord);
}

// An address the driver cannot build is refused with the driver's message on its signal
// edit, on an object without a move function and over a stored signal alike. Before, it
// left the signal as it was: no function was made, or the stored signal was kept, without
// a word.
TEST_F(MoveSizePage, AnAddressTheDriverCannotBuildIsRefusedOnItsEdit)
{
    const auto refuse = [this](auto& object) {
        const int32_t functions = CountOf(object, DMoveFunc::kTypeId);
        auto sheet = OpenDynamics(object, Kind::Move);
        CMoveFuncPage& page = Move(*sheet->dynamics);
        Type(page.SignalEdit(false), "Q77");
        m_prompt.ClearAsked();
        Click(*sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_FALSE(Messages()[0].empty());
        PageValidationResult result;
        EXPECT_FALSE(page.Validate(result));
        EXPECT_EQ(result.GetFailingControl(), page.SignalEdit(false));
        Click(*sheet, QDialogButtonBox::Cancel);
        EXPECT_EQ(CountOf(object, DMoveFunc::kTypeId), functions);
    };
    refuse(Ellipse());
    refuse(Rectangle());
    EXPECT_EQ(Signal(FunctionOf<DMoveFunc>(Rectangle())->ioX), kWord);
}

TEST_F(MoveSizePage, ValueEditsTakeUpTo65535)
{
    DGrEllipse& ellipse = Ellipse();
    auto sheet = OpenDynamics(ellipse, Kind::Move);
    CMoveFuncPage& page = Move(*sheet->dynamics);
    Type(page.SignalEdit(false), kWord);
    Type(page.NumberEdit(ValueHighY), "65536");
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(QApplication::focusWidget(), page.NumberEdit(ValueHighY));
    EXPECT_FALSE(sheet->OnApplyButton());
    EXPECT_EQ(FunctionCount(ellipse), 0);
    Type(page.NumberEdit(ValueHighY), "65535");
    m_prompt.ClearAsked();
    EXPECT_TRUE(sheet->OnApplyButton());
    EXPECT_TRUE(Messages().empty());
    ASSERT_NE(FunctionOf<DMoveFunc>(ellipse), nullptr);
    EXPECT_EQ(FunctionOf<DMoveFunc>(ellipse)->valHighY.GetValue(), 65535u);
    Click(*sheet, QDialogButtonBox::Cancel);
}

// The move function locks the size function's origin to the upper left corner; clearing
// its signals frees the corners the next time the Size tab is shown.
TEST_F(MoveSizePage, AMoveFunctionLocksTheSizeOriginUntilItIsRemoved)
{
    DGrRectangle& rectangle = Rectangle();
    auto sheet = OpenDynamics(rectangle, Kind::Size);
    CSizeFuncPage& size = Size(*sheet->dynamics);
    EXPECT_EQ(size.OriginButtons()->checkedId(), 1);
    EXPECT_EQ(FreeCorners(size), 0);

    // A size function created now starts from the upper left corner.
    Type(size.SignalEdit(true), kWord2);
    ShowTab(*sheet->dynamics, Kind::Move);
    CMoveFuncPage& move = Move(*sheet->dynamics);
    Type(move.SignalEdit(false), "");
    ShowTab(*sheet->dynamics, Kind::Size);
    EXPECT_EQ(FreeCorners(size), 3);
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(CountOf(rectangle, DMoveFunc::kTypeId), 0);
    ASSERT_EQ(CountOf(rectangle, DSizeFunc::kTypeId), 1);
    auto& sized = *FunctionOf<DSizeFunc>(rectangle);
    EXPECT_EQ(sized.origin.GetValue(), DSizeFunc::UpperLeft);
    EXPECT_EQ(Signal(sized.ioY), kWord2);
    EXPECT_EQ(sized.maxX.GetValue(), uint32_t(rectangle.GetXSize()));
}

TEST_F(MoveSizePage, ASizeFunctionMayHaveAMinimumAboveItsMaximum)
{
    DGrStaticSymbol& symbol = Symbol();
    auto sheet = OpenDynamics(symbol, Kind::Size);
    CSizeFuncPage& size = Size(*sheet->dynamics);
    EXPECT_EQ(FreeCorners(size), 3);
    Type(size.SignalEdit(false), kWord);
    Type(size.NumberEdit(FromX), "40");  // min width
    Type(size.NumberEdit(ToX), "10");    // max width
    QTest::mouseClick(size.OriginButtons()->button(3), Qt::LeftButton);
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    ASSERT_EQ(CountOf(symbol, DSizeFunc::kTypeId), 1);
    auto& sized = *FunctionOf<DSizeFunc>(symbol);
    EXPECT_EQ(sized.minX.GetValue(), 40u);
    EXPECT_EQ(sized.maxX.GetValue(), 10u);
    EXPECT_EQ(sized.origin.GetValue(), DSizeFunc::LowerRight);
}

TEST_F(MoveSizePage, ClearingBothSizeSignalsRemovesTheFunctionAndShowsTheDefaults)
{
    DGrStaticSymbol& symbol = Symbol();
    auto* function = new DSizeFunc;
    function->ioX.SetText(kWord);
    function->minX.SetValue(7);
    symbol.GetOrCreateFunctions()->AddTail(function);
    auto sheet = OpenDynamics(symbol, Kind::Size);
    CSizeFuncPage& size = Size(*sheet->dynamics);
    EXPECT_EQ(Value(size.NumberEdit(FromX)), 7u);
    Type(size.SignalEdit(false), "");
    ASSERT_TRUE(size.UpdateData(true));
    PageValidationResult result;
    EXPECT_TRUE(size.Validate(result));
    EXPECT_EQ(size.Function(), nullptr);
    EXPECT_EQ(Value(size.NumberEdit(FromX)), 0u);
    EXPECT_EQ(Value(size.NumberEdit(ToX)), uint32_t(symbol.GetXSize()));
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_EQ(CountOf(symbol, DSizeFunc::kTypeId), 0);
}

TEST_F(MoveSizePage, CancelLeavesTheObjectAndTheProjectFileAsTheyWere)
{
    TempDir temp;
    const auto before = temp / "before.hna";
    const auto after = temp / "after.hna";
    ASSERT_TRUE(WriteProjectFile(Project(), before));
    DGrRectangle& rectangle = Rectangle();
    auto sheet = OpenDynamics(rectangle, Kind::Move);
    CMoveFuncPage& move = Move(*sheet->dynamics);
    Type(move.SignalEdit(true), kWord2);
    Type(move.NumberEdit(ToY), "90");
    ShowTab(*sheet->dynamics, Kind::Size);
    Type(Size(*sheet->dynamics).SignalEdit(false), kWord2);
    Click(*sheet, QDialogButtonBox::Cancel);
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_FALSE(m_document.modified);
    ASSERT_TRUE(WriteProjectFile(Project(), after));
    EXPECT_TRUE(FileBytes(before) == FileBytes(after));
}

// Move and size functions made through the pages save, reopen equal and save the same bytes.
TEST_F(MoveSizePage, FunctionsMadeOnThePagesSurviveSaveAndReopen)
{
    DGrStaticSymbol& symbol = Symbol();
    auto sheet = OpenDynamics(symbol, Kind::Move);
    Type(Move(*sheet->dynamics).SignalEdit(true), kWord);
    Type(Move(*sheet->dynamics).NumberEdit(ValueHighY), "4000");
    ShowTab(*sheet->dynamics, Kind::Size);
    Type(Size(*sheet->dynamics).SignalEdit(false), kWord2);
    Type(Size(*sheet->dynamics).NumberEdit(FromY), "3");
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    ASSERT_EQ(CountOf(symbol, DMoveFunc::kTypeId), 1);
    ASSERT_EQ(CountOf(symbol, DSizeFunc::kTypeId), 1);

    TempDir temp;
    const auto first = temp / "first.hna";
    const auto second = temp / "second.hna";
    ASSERT_TRUE(WriteProjectFile(Project(), first));
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope scope(reopened.get());
    DBlock* block = GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo);
    ASSERT_NE(block, nullptr);
    DContainer::Position position;
    DBase* copy = block->GetFirst(position);
    while (copy && !dynamic_cast<DGrStaticSymbol*>(copy))
        copy = block->GetNext(position);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetFunctions(), nullptr);
    EXPECT_TRUE(copy->GetFunctions()->IsEqualTo(*symbol.GetFunctions()));
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    const std::string section = GraphicBlockSection(FileBytes(first));
    EXPECT_NE(section.find("IO_Y=D8192"), std::string::npos);
    EXPECT_TRUE(section == GraphicBlockSection(FileBytes(second)));
}

// Tab past the last control reaches OK, Enter keeps the sheet open, Escape cancels it.
TEST_F(MoveSizePage, TheKeysOfTheMovePageReachTheSheet)
{
    DGrEllipse& ellipse = Ellipse();
    auto sheet = OpenDynamics(ellipse, Kind::Move);
    CMoveFuncPage& page = Move(*sheet->dynamics);
    QLineEdit* last = page.NumberEdit(ValueHighY);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sheet->GetButton(QDialogButtonBox::Ok));
    Type(page.SignalEdit(false), kWord);
    QTest::keyClick(page.SignalEdit(false), Qt::Key_Return);
    EXPECT_TRUE(sheet->isVisible());
    QTest::keyClick(page.SignalEdit(false), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(FunctionCount(ellipse), 0);
}

} // namespace
} // namespace td::test
