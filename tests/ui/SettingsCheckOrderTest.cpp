// The settings dialogs that bind controller signals check their addresses on OK in their own
// order and stop at the first one the driver refuses: that one's message is shown, its
// address edit has the focus and the dialog stays open. On models of every generation, a
// confirmed dialog that was not changed leaves the project file as it was, and a cancelled
// one leaves it as it was after every control was changed.

#include "ui/SettingsDialogsFixture.h"

#include "project/ProjectFile.h"
#include "support/InternDriverProject.h"
#include "terminal/ModelFactory.h"
#include "terminal/Terminal.h"
#include "ui/settings/CDiaSetupAlarm.h"
#include "ui/settings/CDiaSetupBuffer.h"
#include "ui/settings/CDiaSetupDisk.h"
#include "ui/settings/CDiaSetupIndex.h"
#include "ui/settings/CDiaSetupNoProt.h"
#include "ui/settings/CDiaSetupOnline.h"
#include "ui/settings/CDiaSetupPortParam.h"
#include "ui/settings/CDiaSetupPortSelection.h"
#include "ui/settings/CDiaSetupSystemSignals.h"
#include "ui/settings/CDiaSetupTerminal.h"
#include "ui/settings/CDlgSetupModem.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// One model of each generation and line.
constexpr const char* kModels[] = {"ZEV50_300",    "ZEV90_110",    "ZEVQ700_100",  "ZEVQ200_100",
                                   "TAVIRO30_200", "TAVIRO70_420", "TAVIRO90_420", "ZEVQ910_400"};

// An address that the internal-variables driver refuses.
constexpr char kRefused[] = "Q!9";

using MakeDialog = std::function<std::unique_ptr<CDiaGeneral>()>;

template <class Dialog>
MakeDialog make()
{
    return [] { return std::make_unique<Dialog>(); };
}

class SettingsCheckOrder : public SettingsDialogs {
protected:
    std::string Written(DProject& project)
    {
        const std::filesystem::path path = m_temp / "written.hna";
        EXPECT_TRUE(WriteProjectFile(project, path));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Click(CDiaGeneral& dialog, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
};

TEST_F(SettingsCheckOrder, TheFirstRefusedAddressInTheDialogsOrderIsShownAndFocused)
{
    struct Case {
        const char* name;
        MakeDialog make;
        // The address edits in the order the dialog checks them.
        std::vector<int> order;
    };
    const Case cases[] = {
        // New display, current display, buzzer, backlight, reverse (only on the models of the
        // ZEV line), cursor control, cursor move, library index, printer status, dim backlight.
        {"system signals", make<CDiaSetupSystemSignals>(), {131, 159, 161, 147, 140, 168, 181, 178, 185, 189}},
        {"index registers", make<CDiaSetupIndex>(), {129, 136, 135, 162, 142, 145, 148, 166}},
        // Active, unacknowledged, list erase, enable alarms.
        {"alarm settings", make<CDiaSetupAlarm>(), {179, 175, 186, 191}},
        // The read register before the control block.
        {"data buffer", make<CDiaSetupBuffer>(), {488, 485}},
        // The control register before the on signal.
        {"no protocol mode", make<CDiaSetupNoProt>(), {139, 991}},
    };
    for (const char* model : kModels) {
        InternDriverProject project(CreateModel(model), true);
        const bool zevLine = GetCurrentTerminal()->IsBrandZev();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(model) + " " + c.name);
            std::unique_ptr<CDiaGeneral> dialog = c.make();
            dialog->show();
            std::vector<int> expected;
            for (int id : c.order) {
                auto* edit = Item<QLineEdit>(dialog.get(), id);
                if (!edit || !edit->isEnabled())
                    continue;
                Type(edit, kRefused);
                if (id != 140 || zevLine)
                    expected.push_back(id);
            }
            // Each OK names the first refused address left; clearing it lets the next one come.
            std::vector<int> refused;
            for (size_t round = 0; round <= expected.size(); ++round) {
                m_prompt.ClearAsked();
                Click(*dialog, QDialogButtonBox::Ok);
                if (!dialog->isVisible())
                    break;
                ASSERT_EQ(m_prompt.Asked().size(), 1u) << testing::PrintToString(Messages());
                EXPECT_EQ(m_prompt.Asked().back().caption, "Entry is not valid");
                QWidget* focus = dialog->focusWidget();
                refused.push_back(focus ? focus->objectName().toInt() : 0);
                auto* edit = qobject_cast<QLineEdit*>(focus);
                if (!edit)
                    break;
                Type(edit, "");
            }
            EXPECT_EQ(refused, expected);
            if (dialog->isVisible())
                dialog->reject();
        }
    }
}

TEST_F(SettingsCheckOrder, OkWithoutChangeKeepsTheProjectAndCancelAfterChangesToo)
{
    const std::pair<const char*, MakeDialog> dialogs[] = {
        {"online settings", make<CDiaSetupOnline>()},
        {"terminal options", make<CDiaSetupTerminal>()},
        {"alarm settings", make<CDiaSetupAlarm>()},
        {"system signals", make<CDiaSetupSystemSignals>()},
        {"index registers", make<CDiaSetupIndex>()},
        {"data buffer", make<CDiaSetupBuffer>()},
        {"disk settings", make<CDiaSetupDisk>()},
        {"no protocol mode", make<CDiaSetupNoProt>()},
        {"port selection", make<CDiaSetupPortSelection>()},
        {"port 1", [] { return std::make_unique<CDiaSetupPortParam>(1); }},
        {"port 2", [] { return std::make_unique<CDiaSetupPortParam>(2); }},
    };
    for (const char* model : kModels) {
        InternDriverProject project(CreateModel(model), true);
        for (const auto& [name, makeDialog] : dialogs) {
            SCOPED_TRACE(std::string(model) + " " + name);
            const std::string before = Written(project.Project());
            std::unique_ptr<CDiaGeneral> confirmed = makeDialog();
            confirmed->show();
            Click(*confirmed, QDialogButtonBox::Ok);
            EXPECT_FALSE(confirmed->isVisible()) << testing::PrintToString(Messages());
            // A field the model does not show lost its value, or a shown one took another.
            EXPECT_TRUE(Written(project.Project()) == before);

            std::unique_ptr<CDiaGeneral> cancelled = makeDialog();
            cancelled->show();
            for (auto* edit : cancelled->findChildren<QLineEdit*>())
                if (edit->isEnabled() && !edit->isReadOnly() && edit->isVisible())
                    Type(edit, "1");
            for (auto* combo : cancelled->findChildren<QComboBox*>()) {
                if (combo->isEnabled() && combo->count() > 1) {
                    combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
                    emit combo->activated(combo->currentIndex());
                }
            }
            for (auto* box : cancelled->findChildren<QCheckBox*>())
                if (box->isEnabled())
                    box->click();
            for (auto* radio : cancelled->findChildren<QRadioButton*>())
                if (radio->isEnabled() && !radio->isChecked())
                    radio->click();
            Click(*cancelled, QDialogButtonBox::Cancel);
            EXPECT_FALSE(cancelled->isVisible());
            EXPECT_TRUE(Written(project.Project()) == before);
        }
    }
}

} // namespace
} // namespace td::test
