// The "Property" tab of the dynamics page on the ellipse of a populated project's
// graphic block. A sheet of the ellipse holds the dynamics page alone; it is driven
// offscreen with Qt Test input and the working copy and the ellipse are checked.

#include "ui-sheets/SheetFixture.h"

#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrEllipse.h"
#include "ui/controls/CJQListBox.h"
#include "ui/sheets/CPropPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>

namespace td::test {
namespace {

using Kind = DiaDynamics::FunctionKind;

// Drives the property list, its entry controls and its buttons, and tells by counting properties
// whether a step stored anything. Open builds a new sheet, FreeCatalogueRow picks an entry that
// nothing defines yet, so the tests don't depend on what the ellipse already has, and ClickRow
// selects it. A stored entry goes to the sheet's copy first and reaches the ellipse on OK, so a
// count has to be taken on the right one of the two. The prompts are cleared just before a step
// whose messages are counted.
class PropPage : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // ellipse without a null check.
        m_ellipse = Find<DGrEllipse>();
        ASSERT_NE(m_ellipse, nullptr);
        ASSERT_TRUE(m_ellipse->SupportsDigitalProperty());
    }

    // The returned page belongs to the sheet in m_sheet. The next call replaces that sheet, so
    // references to the earlier page must not be used after it.
    CPropPage& Open()
    {
        m_sheet = OpenDynamics(*m_ellipse, Kind::Property);
        EXPECT_EQ(m_sheet->dynamics->TabOf(Kind::Property), 0);
        return *dynamic_cast<CPropPage*>(m_sheet->dynamics->FunctionPage(Kind::Property));
    }
    // The row must exist, since item() gives null for an index outside the list. The click goes to
    // the viewport because visualItemRect is in viewport coordinates.
    static void ClickRow(CPropPage& page, int row)
    {
        CJQListBox* list = page.List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // The first catalogue row that defines nothing yet.
    static int FreeCatalogueRow(CPropPage& page, int after = -1)
    {
        // A negative FindMarked means that the row defines nothing. The search starts behind the
        // given row, so passing the last result finds the next free one, and the default of -1
        // starts at row 0.
        for (int row = after + 1; row < page.List()->count(); ++row)
            if (page.List()->FindMarked(row) < 0 && page.List()->GetItemValue(row) != CPropPage::kNotPredefined)
                return row;
        // Callers have to check for -1 before they click the row.
        return -1;
    }
    // Digital and analog properties are separate types, so both are counted.
    int32_t PropertyCount(const DBase& object) const
    {
        return CountOf(object, DDigProp::kTypeId) + CountOf(object, DAnaProp::kTypeId);
    }

    DGrEllipse* m_ellipse = nullptr;
    std::unique_ptr<DynamicsSheet<DGrEllipse>> m_sheet;
};

TEST_F(PropPage, AnUncataloguedPropertyIsListedLastRedAndNotPredefined)
{
    auto* special = new DDigProp;
    special->propertyName.SetText("PUMPSPEED");
    special->io.SetText(kBit);
    // The property joins the ellipse's functions before the sheet opens, so that the page finds it
    // when it fills its list.
    m_ellipse->GetOrCreateFunctions()->AddTail(special);
    CPropPage& page = Open();
    const int last = page.List()->count() - 1;
    ASSERT_GT(last, 0);
    EXPECT_EQ(page.List()->item(last)->text(), "PUMPSPEED");
    EXPECT_GE(page.List()->FindMarked(last), 0);
    ClickRow(page, last);
    EXPECT_EQ(page.Description()->toPlainText(), "Not predefined");
    EXPECT_EQ(page.SignalEdit()->text().toStdString(), kBit);
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

// A catalogue entry filled in and left for another entry becomes a digital property named
// by its keyword; OK writes it to the ellipse.
TEST_F(PropPage, LeavingAFilledCatalogueEntryCreatesTheProperty)
{
    CPropPage& page = Open();
    const int row = FreeCatalogueRow(page);
    const int next = FreeCatalogueRow(page, row);
    // Checking the second row is enough: if the first search gave -1, the second would start at
    // row 0 again and also give -1.
    ASSERT_GE(next, 0);
    const int32_t before = PropertyCount(*m_ellipse);
    ClickRow(page, row);
    EXPECT_FALSE(page.Description()->toPlainText().isEmpty());
    QTest::mouseClick(page.DigitalRadio(), Qt::LeftButton);
    Type(page.SignalEdit(), "M8193");
    Type(page.OffEdit(), "0");
    Type(page.OnEdit(), "5");
    // Update is not pressed; selecting another row is what stores the entry.
    ClickRow(page, next);
    EXPECT_GE(page.List()->FindMarked(row), 0);
    // The selection has really moved on; a refused entry would have kept it on the old row.
    EXPECT_EQ(page.List()->currentRow(), next);
    // The copy starts with the ellipse's properties, so the count taken on the ellipse serves for
    // both.
    EXPECT_EQ(PropertyCount(m_sheet->Copy()), before + 1);

    Click(*m_sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(m_sheet->result(), QDialog::Accepted);
    ASSERT_EQ(PropertyCount(*m_ellipse), before + 1);
    DDigProp* created = nullptr;
    DContainer::Position position;
    // The new property is found by the address typed above, because its place among the functions
    // is not assumed.
    for (DBase* child = m_ellipse->GetFunctions()->GetFirst(position); child;
         child = m_ellipse->GetFunctions()->GetNext(position))
        if (child->GetTypeId() == DDigProp::kTypeId && static_cast<DDigProp*>(child)->io.GetAddress() == "M8193")
            created = static_cast<DDigProp*>(child);
    ASSERT_NE(created, nullptr);
    std::string keyword;
    // The list shows a display text while the property stores a keyword, so the text is translated
    // for the ellipse's type before the two are compared.
    ASSERT_TRUE(created->FindPropertyName(page.List()->item(row)->text().toStdString(), keyword,
                                          m_ellipse->GetTypeId()));
    EXPECT_EQ(created->propertyName.Get(), keyword);
    EXPECT_EQ(created->offValue.Get(), "0");
    EXPECT_EQ(created->onValue.Get(), "5");
    EXPECT_TRUE(m_document.modified);
}

TEST_F(PropPage, UpdateWithoutSignalIsRefusedAndChangesNothing)
{
    CPropPage& page = Open();
    const int row = FreeCatalogueRow(page);
    ASSERT_GE(row, 0);
    ClickRow(page, row);
    const int32_t before = PropertyCount(m_sheet->Copy());
    // Earlier prompts are dropped so that the count below covers this click alone.
    m_prompt.ClearAsked();
    QTest::mouseClick(page.UpdateButton(), Qt::LeftButton);
    // This has to be fatal, because the next line reads the first prompt.
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "I/O must be of bit type");
    EXPECT_EQ(PropertyCount(m_sheet->Copy()), before);
    EXPECT_LT(page.List()->FindMarked(row), 0);
    Click(*m_sheet, QDialogButtonBox::Cancel);
}

// An address the driver cannot build is refused with its message whether Update is pressed,
// the list moves on or OK checks the page; nothing is stored. Before, Update refused it
// without a word, and moving on or OK took the entry for one without a signal.
TEST_F(PropPage, AnAddressTheDriverRefusesIsShownWhereverTheEntryIsStored)
{
    enum class Store { Update, NextRow, Ok };
    // Every pass opens a new sheet and cancels it, so the ellipse is the same at the start of
    // each.
    for (const Store store : {Store::Update, Store::NextRow, Store::Ok}) {
        SCOPED_TRACE(static_cast<int>(store));
        CPropPage& page = Open();
        const int row = FreeCatalogueRow(page);
        ASSERT_GE(row, 0);
        ClickRow(page, row);
        Type(page.SignalEdit(), "Q77");
        const int32_t before = PropertyCount(m_sheet->Copy());
        m_prompt.ClearAsked();
        if (store == Store::Update)
            QTest::mouseClick(page.UpdateButton(), Qt::LeftButton);
        else if (store == Store::NextRow)
            ClickRow(page, FreeCatalogueRow(page, row));
        else
            Click(*m_sheet, QDialogButtonBox::Ok);
        // One message exactly, whichever way the entry was stored.
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_FALSE(m_prompt.Asked()[0].text.empty());
        EXPECT_TRUE(m_sheet->isVisible());
        // For NextRow this shows that the click on the other row did not take the selection away
        // from the refused entry.
        EXPECT_EQ(page.List()->currentRow(), row);
        EXPECT_EQ(PropertyCount(m_sheet->Copy()), before);
        EXPECT_LT(page.List()->FindMarked(row), 0);
        Click(*m_sheet, QDialogButtonBox::Cancel);
        // The count was taken on the copy before anything was stored, so it also holds for the
        // ellipse after Cancel.
        EXPECT_EQ(PropertyCount(*m_ellipse), before);
    }
}

TEST_F(PropPage, AnAnalogPropertyOfAWordSignalStoresNoLength)
{
    CPropPage& page = Open();
    const int row = FreeCatalogueRow(page);
    ASSERT_GE(row, 0);
    ClickRow(page, row);
    // The analog choice swaps the controls: the length appears and the OFF value is hidden.
    QTest::mouseClick(page.AnalogRadio(), Qt::LeftButton);
    EXPECT_TRUE(page.LengthEdit()->isVisible());
    EXPECT_FALSE(page.OffEdit()->isVisible());
    EXPECT_TRUE(page.DatatypeCombo()->isEnabled());
    Type(page.SignalEdit(), kWord);
    QTest::mouseClick(page.UpdateButton(), Qt::LeftButton);
    // Once the word signal is stored the length can no longer be edited, and the field is 0 after
    // OK.
    EXPECT_FALSE(page.LengthEdit()->isEnabled());
    Click(*m_sheet, QDialogButtonBox::Ok);
    DAnaProp* created = FunctionOf<DAnaProp>(*m_ellipse);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->io.GetAddress(), kWord);
    EXPECT_EQ(created->length.GetValue(), 0u);
}

TEST_F(PropPage, SpecialNamesAreOfferedOnlyWhenTheSettingSaysYes)
{
    for (const char* setting : {"", "No", "Yes"}) {
        SCOPED_TRACE(setting);
        // The setting is written before the sheet is opened, so each pass gets a page built under
        // its own value.
        SettingsStore::Instance().WriteProfileString("Settings", "SpecialProperty", setting);
        CPropPage& page = Open();
        // An empty setting counts as no, just as "No" does.
        const bool special = std::string(setting) == "Yes";
        EXPECT_EQ(page.SpecialGroup()->isVisible(), special);
        EXPECT_EQ(page.AddButton()->isVisible(), special);
        if (special) {
            const int count = page.List()->count();
            Type(page.SpecialNameEdit(), "MYPROP");
            QTest::mouseClick(page.AddButton(), Qt::LeftButton);
            // The second click offers the same name again and must not add a row: the list grows
            // by one, not two.
            QTest::mouseClick(page.AddButton(), Qt::LeftButton);
            ASSERT_EQ(page.List()->count(), count + 1);
            // The old count is the index of the new row, so the name was added at the end.
            EXPECT_EQ(page.List()->item(count)->text(), "MYPROP");
        }
        Click(*m_sheet, QDialogButtonBox::Cancel);
    }
}

} // namespace
} // namespace td::test
