// The expansion cards' settings dialogs driven as a user drives them, on the card objects
// of a real project: each shows the card, refuses what the card's rules refuse with their
// message, stores on OK with the card marked changed, and leaves the card alone on Cancel.

#include "ui/SettingsDialogsFixture.h"

#include "setup/DSetupExpansionPorts.h"
#include "support/InternDriverProject.h"
#include "support/ReplaceText.h"
#include "terminal/ModelFactory.h"
#include "ui/settings/CardDialogs.h"
#include "ui/shell/DialogRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace td::test {
namespace {

using Card = TOSetupExpansionPorts::CardType;
// A bit of the internal-variables driver that exists without settings.
constexpr char kInternBit[] = "M8192";

// Fixture that opens a project and runs one card's dialog at a time on the card object itself. A
// test passes a step that fills in the controls, found by their numbers, and presses a button; the
// dialog's result, the messages asked and the card's fields are then compared. The step has to end
// with the dialog closed, or the run does not return.
class CardDialogs : public SettingsDialogs {
protected:
    void SetUp() override
    {
        SettingsDialogs::SetUp();
        m_document = OpenModel("TAVIRO70_420");
        ASSERT_NE(m_document, nullptr);
        m_cards = GetSetupExpansionPorts();
        ASSERT_NE(m_cards, nullptr);
    }
    // Runs the card's dialog with act and answers the dialog's result.
    bool RunCard(int32_t type, DBase& card, std::function<void(QWidget*)> act)
    {
        // Handed over before the dialog runs, because RunCardDialog comes back only once the
        // dialog is closed.
        WhenDialog(std::move(act));
        return RunCardDialog(type, card);
    }

    // Cards of the project opened in SetUp. A test that makes another project has to fetch that
    // project's cards itself.
    DSetupExpansionPorts* m_cards = nullptr;
};

TEST_F(CardDialogs, FieldbusAreaSizeIsTakenFrom1To200)
{
    DSetupCardPBDP& card = m_cards->pbdp[0];
    struct Case {
        const char* size;
        bool taken;
    };
    // The two refused sizes lie just outside the range and the two taken ones are its ends. The
    // order matters for the end of the test: 200 is stored last, so it is the size the reopened
    // project must hold.
    for (const Case& c : {Case{"0", false}, Case{"201", false}, Case{"1", true}, Case{"200", true}}) {
        // Cleared in each round, since a mark left by an earlier size would hide whether this one
        // changed the card.
        card.SetModified(false);
        const uint32_t before = card.ioAreaSize.GetValue();
        m_prompt.ClearAsked();
        const bool ok = RunCard(Card::PBDP, card, [&c](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "XBC PBDP Settings");
            Type(Item<QLineEdit>(dialog, 528), c.size);
            Press(dialog, QDialogButtonBox::Ok);
            // A refused entry leaves the dialog open, so it is cancelled here; otherwise the run
            // would wait for ever. After a taken size the dialog is already gone and Cancel must
            // not be pressed.
            if (dialog->isVisible())
                Press(dialog, QDialogButtonBox::Cancel);
        });
        EXPECT_EQ(ok, c.taken) << c.size;
        // A taken size is stored as its number, so "200" gives 200; a refused one leaves the value
        // read before the dialog.
        EXPECT_EQ(card.ioAreaSize.GetValue(), c.taken ? std::stoul(c.size) : before) << c.size;
        EXPECT_EQ(card.IsModified(), c.taken) << c.size;
        if (!c.taken) {
            const std::vector<std::string> expected = {"Entry is not valid"};
            EXPECT_EQ(Messages(), expected) << c.size;
        }
    }
    EXPECT_TRUE(m_document->IsModified());
    ASSERT_NE(Reopened(), nullptr);
    // The cards are asked for again rather than read through m_cards, which was fetched before the
    // project was reopened.
    EXPECT_EQ(GetSetupExpansionPorts()->pbdp[0].ioAreaSize.GetValue(), 200u);
}

TEST_F(CardDialogs, KeyboardCardRefusesMoreThan128Keys)
{
    // The fixture's model takes no keyboard card: one of the family that does.
    InternDriverProject project(CreateModel("ZEVQ700_200"), true);
    // Checked first, so that the refusal below can be put down to the number of keys and not to a
    // model that has no converter for the card.
    ASSERT_NE(DSetupCardXBC128E::Converter(), nullptr);
    DSetupCardXBC128E& card = GetSetupExpansionPorts()->xbc128e;
    const uint32_t before = card.numberOfKeys.GetValue();
    m_prompt.ClearAsked();
    EXPECT_FALSE(RunCard(Card::XBC128E, card, [this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "XBC 128E");
        // The address gets a usable bit before the count is typed. With 129, one above the limit,
        // the count is then the one thing left to refuse, and exactly one message is expected.
        Type(Item<QLineEdit>(dialog, 704), kInternBit);
        Type(Item<QLineEdit>(dialog, 703), "129");
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        const std::vector<std::string> expected = {"Value is too large"};
        EXPECT_EQ(Messages(), expected);
        Press(dialog, QDialogButtonBox::Cancel);
    }));
    // The typed 129 never reached the card: the refusal kept it in the dialog and Cancel dropped
    // it.
    EXPECT_EQ(card.numberOfKeys.GetValue(), before);
}

// On these models the check box for all keys is disabled and shown unchecked whatever the card
// holds, and OK writes that unchecked state into the card while taking the typed count and
// address.
TEST_F(CardDialogs, KeyboardCardOfTheQ710AndQ910FamiliesMapsNoTerminalKeys)
{
    for (const char* model : {"ZEVQ710_200", "ZEVQ910_400"}) {
        InternDriverProject project(CreateModel(model), true);
        DSetupExpansionPorts* cards = GetSetupExpansionPorts();
        ASSERT_NE(cards, nullptr);
        DSetupCardXBC128E& card = cards->xbc128e;
        // Set on purpose against what the dialog shows: only from true can the false after OK
        // prove that the dialog stored it.
        card.allKeysOnExp.SetValue(true);
        // Cleared after the line above, so that the mark found at the end comes from the dialog's
        // OK.
        card.SetModified(false);
        EXPECT_TRUE(RunCard(Card::XBC128E, card, [model](QWidget* dialog) {
            auto* all = Item<QCheckBox>(dialog, 706);
            EXPECT_FALSE(all->isEnabled()) << model;
            EXPECT_FALSE(all->isChecked()) << model;
            Type(Item<QLineEdit>(dialog, 703), "16");
            Type(Item<QLineEdit>(dialog, 704), kInternBit);
            Press(dialog, QDialogButtonBox::Ok);
        })) << model;
        EXPECT_FALSE(card.allKeysOnExp.GetValue()) << model;
        EXPECT_EQ(card.numberOfKeys.GetValue(), 16u);
        EXPECT_TRUE(card.IsModified());
    }
}

// Presses OK without touching a control. The refusal comes with the general validation text and
// the dialog stays open, so Cancel has to end the run.
TEST_F(CardDialogs, Xbc64eCardIsRefusedWithoutTheModelsRules)
{
    DSetupCardXBC64E& card = m_cards->xbc64e;
    m_prompt.ClearAsked();
    EXPECT_FALSE(RunCard(Card::XBC64E, card, [this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "XBC 64E");
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        const std::vector<std::string> expected = {"Undefined validation error."};
        EXPECT_EQ(Messages(), expected);
        Press(dialog, QDialogButtonBox::Cancel);
    }));
}

// Runs the dialog twice on the same card. The first run must leave the 4 MB size alone, and the
// second starts from the card as set up here, which is why button 703 is expected to be checked
// for the backup use.
TEST_F(CardDialogs, MemoryCardShowsItsUseAndRefusesAnUnknownSize)
{
    DSetupCardMemory& card = m_cards->memory;
    card.use.SetValue(DSetupCardMemory::UseBackup);
    card.size.SetValue(DSetupCardMemory::Size4MB);
    EXPECT_FALSE(RunCard(Card::Memory, card, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "XBC MC ");
        // Puts free text into the box without choosing an entry, which is how a size outside the
        // list can reach OK.
        Item<QComboBox>(dialog, 971)->setEditText("16MB");
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        Press(dialog, QDialogButtonBox::Cancel);
    }));
    EXPECT_EQ(card.size.GetValue(), DSetupCardMemory::Size4MB);
    EXPECT_TRUE(RunCard(Card::Memory, card, [](QWidget* dialog) {
        EXPECT_TRUE(Item<QRadioButton>(dialog, 703)->isChecked());
        QTest::mouseClick(Item<QRadioButton>(dialog, 702), Qt::LeftButton);
        Choose(Item<QComboBox>(dialog, 971), "8MB");
        Press(dialog, QDialogButtonBox::Ok);
    }));
    // Button 702 stands for the keyword "MemExp", so the click replaced the backup use set at the
    // start.
    EXPECT_EQ(card.use.GetKeywordText(), "MemExp");
    EXPECT_EQ(card.size.GetValue(), DSetupCardMemory::Size8MB);
    EXPECT_TRUE(card.IsModified());
}

TEST_F(CardDialogs, CancelLeavesEveryCardUnchanged)
{
    // The whole saved project is compared, not just the changed fields, so a side effect on
    // another card or setting would show up too.
    const std::string before = Saved();
    struct Case {
        int32_t type;
        // Held as the common base because the cards are of different classes; the type beside it
        // tells which dialog to run.
        DBase* card;
        std::function<void(QWidget*)> change;
    };
    const Case cases[] = {
        {Card::PBDP, &m_cards->pbdp[1], [](QWidget* d) { Type(Item<QLineEdit>(d, 528), "77"); }},
        {Card::XBC128E, &m_cards->xbc128e, [](QWidget* d) { Type(Item<QLineEdit>(d, 703), "12"); }},
        {Card::XBC64E, &m_cards->xbc64e, [](QWidget* d) { Type(Item<QLineEdit>(d, 1329), kAddress); }},
        {Card::Memory, &m_cards->memory,
         [](QWidget* d) { QTest::mouseClick(Item<QRadioButton>(d, 703), Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(RunCard(c.type, *c.card, [&c](QWidget* dialog) {
            c.change(dialog);
            Press(dialog, QDialogButtonBox::Cancel);
        })) << c.type;
    }
    // Types without a settings dialog open nothing.
    EXPECT_FALSE(RunCardDialog(Card::XBC50E, m_cards->memory));
    // Here the type has a dialog but the object is a different card, which also has to answer
    // false. Both calls go without a step: a dialog that opened by mistake would have nobody to
    // close it.
    EXPECT_FALSE(RunCardDialog(Card::PBDP, m_cards->memory));
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);
}

// Each new window as it opens, for a person to look at.
TEST_F(CardDialogs, EveryNewWindowIsLeftAsAPicture)
{
    // Keeps the dialogs alive together with the name their picture gets.
    std::vector<std::pair<std::string, std::unique_ptr<QDialog>>> dialogs;
    // Registered name and the argument passed on creation; an empty argument stands for a dialog
    // opened without one.
    const std::pair<const char*, const char*> registered[] = {
        {"CDiaSetupPortSelection", ""}, {"CDiaSetupPortParam", "1"}, {"CDiaSetupNoProt", ""},
        {"CDlgSetupModem", ""}, {"CDiaSetupNetServiceTranspMode", "1"},
    };
    for (const auto& [name, argument] : registered) {
        dialogs.emplace_back(name, CreateRegisteredDialog(name, nullptr, argument));
        EXPECT_NE(dialogs.back().second, nullptr) << name;
    }
    dialogs.emplace_back("DiaSetupCardPBDP", std::make_unique<DiaSetupCardPBDP>(m_cards->pbdp[0]));
    dialogs.emplace_back("DiaSetupCardXBC128E", std::make_unique<DiaSetupCardXBC128E>(m_cards->xbc128e));
    dialogs.emplace_back("DiaSetupCardXBC64E", std::make_unique<DiaSetupCardXBC64E>(m_cards->xbc64e));
    dialogs.emplace_back("DiaSetupCardMemory", std::make_unique<DiaSetupCardMemory>(m_cards->memory));
    {
        // This dialog is made under a project of another model, which lasts only to the end of the
        // block. It is shown here while that project still exists; the loop below shows it once
        // more afterwards.
        InternDriverProject serial(CreateModel("ZEV90_110"), true);
        dialogs.emplace_back("CDiaTranspMode", CreateRegisteredDialog("CDiaTranspMode", nullptr));
        ASSERT_NE(dialogs.back().second, nullptr);
        dialogs.back().second->show();
    }
    for (auto& [name, dialog] : dialogs) {
        // A dialog that could not be made has been reported above, so the rest still get their
        // pictures.
        if (!dialog)
            continue;
        dialog->show();
        const QPixmap picture = dialog->grab();
        // The window opens at a size that shows its controls.
        EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width()) << name;
        // Written to the current directory, for example as td-CDiaSetupNoProt.png; a file of that
        // name from an earlier run is replaced.
        EXPECT_TRUE(picture.save(QString::fromStdString(
            (std::filesystem::current_path() / ("td-" + name + ".png")).string())))
            << name;
        dialog->reject();
    }
}

} // namespace
} // namespace td::test
