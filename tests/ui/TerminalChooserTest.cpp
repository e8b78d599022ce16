// The terminal chooser driven as a user drives it: families and versions of the edition's
// catalogue and of catalogues whose families are scattered.

#include "terminal/EditionTables.h"
#include "ui/project/CDialogSelectTerminal.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Shows the terminal chooser on a list of model names and checks which families and versions it
// offers and which name it gives back. Chooser fills a combo box with the names, hands it to the
// dialog together with the current one and looks up the two lists. Tests then click a family or
// press a button and read the result and GetCurrent. The dialog is shown and not run modally, so
// control stays with the test. A model's name is its family's text followed by its version's text,
// which keeps the separator.
struct Chooser {
    explicit Chooser(const std::vector<std::string>& names, const std::string& current)
    {
        for (const std::string& name : names)
            models.addItem(QString::fromStdString(name));
        dialog.SetCatalogue(models, current);
        dialog.show();
        families = dialog.findChild<QListWidget*>("984");
        versions = dialog.findChild<QListWidget*>("985");
    }
    static std::vector<std::string> Texts(const QListWidget* list)
    {
        std::vector<std::string> texts;
        for (int n = 0; n < list->count(); ++n)
            texts.push_back(list->item(n)->text().toStdString());
        return texts;
    }
    std::string Selected(const QListWidget* list) const
    {
        return list->currentItem() ? list->currentItem()->text().toStdString() : "<none>";
    }
    void Press(QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    // The click goes to the viewport, which receives a list's mouse events and whose coordinates
    // visualItemRect uses.
    void ClickFamily(int row)
    {
        QListWidgetItem* item = families->item(row);
        QTest::mouseClick(families->viewport(), Qt::LeftButton, {}, families->visualItemRect(item).center());
    }

    // Declared before the dialog and so destroyed after it: the dialog never outlives the combo
    // box it was given.
    QComboBox models;
    CDialogSelectTerminal dialog;
    QListWidget* families = nullptr;
    QListWidget* versions = nullptr;
};

TEST(TerminalChooser, SplitsAtTheLastBlank)
{
    // Family and version joined give the name again, as the separator stays with the version: "X Y
    // V2.00" parts into "X Y" and " V2.00". Without a separator, the whole name is the version.
    struct Case {
        const char* name;
        const char* family;
        const char* version;
    } const cases[] = {
        {"X Y V2.00", "X Y", " V2.00"}, {"TAVIRO70 V1", "TAVIRO70", " V1"}, {"Single", "", "Single"},
        {"", "", ""},                   {"Trailing ", "Trailing", " "},
        // The catalogue's model names part at their last underscore.
        {"TAVIRO41_420", "TAVIRO41", "_420"}, {"TAVIRO41PORTRAIT_420", "TAVIRO41PORTRAIT", "_420"},
    };
    for (const Case& test : cases) {
        const auto [family, version] = SplitTerminalName(test.name);
        EXPECT_EQ(family, test.family) << test.name;
        EXPECT_EQ(version, test.version) << test.name;
    }
}

TEST(TerminalChooser, ImmediateOkReturnsTheCurrentModelOfTheEditionsCatalogue)
{
    std::vector<std::string> names;
    CatalogueEntry entry;
    // The catalogue has no count here; the first index that is refused ends the loop.
    for (int32_t n = 0; GetCatalogueModel(n, entry); ++n)
        names.push_back(entry.text);
    // Three names at least, so that the first, the middle and the last are different entries: with
    // three, indices 0, 1 and 2.
    ASSERT_GE(names.size(), 3u);
    // Every catalogue model opens selected and comes back unchanged.
    for (const std::string& current : {names.front(), names[names.size() / 2], names.back()}) {
        Chooser chooser(names, current);
        chooser.Press(QDialogButtonBox::Ok);
        EXPECT_EQ(chooser.dialog.result(), 1) << current;
        EXPECT_EQ(chooser.dialog.GetCurrent(), current);
    }
}

TEST(TerminalChooser, TheCataloguesModelsAreListedByNameWithTheCurrentOneSelected)
{
    std::vector<std::string> names;
    CatalogueEntry entry;
    for (int32_t n = 0; GetCatalogueModel(n, entry); ++n)
        names.push_back(entry.text);
    Chooser chooser(names, "TAVIRO30_410");
    const std::vector<std::string> families = Chooser::Texts(chooser.families);
    // An empty family would mean a name that was not split.
    EXPECT_EQ(std::count(families.begin(), families.end(), std::string()), 0);
    EXPECT_NE(std::find(families.begin(), families.end(), "TAVIRO41"), families.end());
    EXPECT_EQ(chooser.Selected(chooser.families), "TAVIRO30");
    EXPECT_EQ(chooser.Selected(chooser.versions), "_410");
    chooser.Press(QDialogButtonBox::Ok);
    EXPECT_EQ(chooser.dialog.GetCurrent(), "TAVIRO30_410");
}

TEST(TerminalChooser, ScatteredFamiliesAreListedOnceWithAllVersionsSorted)
{
    Chooser chooser({"X Y V3.00", "Q V1", "X Y V2.00", "X Y V2.50", "Q V0", "Single"}, "X Y V2.00");
    // Families stand in the order in which they first appear, "Single" under the empty one, while
    // the versions are sorted.
    EXPECT_EQ(Chooser::Texts(chooser.families), (std::vector<std::string>{"X Y", "Q", ""}));
    EXPECT_EQ(chooser.Selected(chooser.families), "X Y");
    EXPECT_EQ(Chooser::Texts(chooser.versions), (std::vector<std::string>{" V2.00", " V2.50", " V3.00"}));
    EXPECT_EQ(chooser.Selected(chooser.versions), " V2.00");
    chooser.Press(QDialogButtonBox::Ok);
    EXPECT_EQ(chooser.dialog.GetCurrent(), "X Y V2.00");
}

TEST(TerminalChooser, AnotherFamilyTakesItsLastCatalogueEntrysVersion)
{
    Chooser chooser({"X Y V3.00", "Q V1", "X Y V2.00", "Q V0", "Single"}, "X Y V3.00");
    chooser.ClickFamily(1);
    EXPECT_EQ(Chooser::Texts(chooser.versions), (std::vector<std::string>{" V0", " V1"}));
    // The catalogue names "Q V1" first and "Q V0" last, so " V0" is selected, although sorting
    // puts it at the top of the list.
    EXPECT_EQ(chooser.Selected(chooser.versions), " V0");
    chooser.Press(QDialogButtonBox::Ok);
    EXPECT_EQ(chooser.dialog.result(), 1);
    EXPECT_EQ(chooser.dialog.GetCurrent(), "Q V0");
}

TEST(TerminalChooser, ANameWithoutBlankIsItsOwnVersionAndDoubleClickIsOk)
{
    Chooser chooser({"X Y V3.00", "Single"}, "X Y V3.00");
    // The family of "Single" is the empty text, yet it has a row of its own that can be clicked.
    QListWidgetItem* item = chooser.families->item(1);
    const QPoint at = chooser.families->visualItemRect(item).center();
    QTest::mouseClick(chooser.families->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Chooser::Texts(chooser.versions), std::vector<std::string>{"Single"});
    QTest::mouseDClick(chooser.families->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(chooser.dialog.result(), 1);
    EXPECT_EQ(chooser.dialog.GetCurrent(), "Single");
}

TEST(TerminalChooser, CancelAndEscapeKeepTheCurrentModel)
{
    // Both ways out end with result 2, and not with the 0 of QDialog::Rejected. Another family is
    // clicked first, so there is a changed selection for the dialog to discard.
    for (bool escape : {false, true}) {
        Chooser chooser({"X Y V3.00", "Q V1"}, "X Y V3.00");
        chooser.ClickFamily(1);
        if (escape)
            QTest::keyClick(&chooser.dialog, Qt::Key_Escape);
        else
            chooser.Press(QDialogButtonBox::Cancel);
        EXPECT_EQ(chooser.dialog.result(), 2) << escape;
        EXPECT_EQ(chooser.dialog.GetCurrent(), "X Y V3.00") << escape;
    }
}

} // namespace
} // namespace td::test
