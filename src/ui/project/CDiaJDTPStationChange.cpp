/*
 * Lets the user pick a from and a to station and runs the change over the signal references of the
 * project or of the selection. Both lists are filled once, on construction, from the JDTP client's
 * server addresses. Each Start parses both texts, collects the references into m_table and leaves
 * the changing to a CDiaConfirmIOChange run on that table. m_changed remembers across runs whether
 * anything was changed and decides the result when the dialog is left.
 */
#include "ui/project/CDiaJDTPStationChange.h"

#include "core/ActiveDocumentSeam.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/DialogButton.h"
#include "ui/project/CDiaConfirmIOChange.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kInvalidStation = 575;
constexpr uint32_t kNone = 576;
constexpr int32_t kFirstStation = 1;
constexpr int32_t kLastStation = DSetupNetServiceJDTPClient::kServers;

QComboBox* stationList(int32_t id)
{
    auto* list = SettingsItem(new QComboBox, id);
    MakeEditable(*list);
    // A typed station confirmed with Enter is not added, so the list keeps to what fillStations
    // put there.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setToolTip("\"None\" or the number of a station of the terminal network");
    return list;
}

} // namespace

CDiaJDTPStationChange::CDiaJDTPStationChange(QWidget* parent)
    : QDialog(parent),
      m_whole(SettingsItem(new QRadioButton("&Whole project"), kWholeProject)),
      m_selected(SettingsItem(new QRadioButton("&Selected objects"), kSelectedObjects)),
      m_from(stationList(kFromStation)),
      m_to(stationList(kToStation)),
      m_confirmEach(SettingsItem(new QCheckBox("&Confirm each change"), kConfirmEach))
{
    setWindowTitle("JDTP Station change");
    auto* layout = new QVBoxLayout(this);
    auto* scope = new QGroupBox("Change station in");
    auto* scopeLayout = new QHBoxLayout(scope);
    scopeLayout->addWidget(m_whole);
    scopeLayout->addWidget(m_selected);
    layout->addWidget(scope);
    auto* form = new QFormLayout;
    auto* fromLabel = new QLabel("&From station");
    auto* toLabel = new QLabel("&To station:");
    fromLabel->setBuddy(m_from);
    toLabel->setBuddy(m_to);
    form->addRow(fromLabel, m_from);
    form->addRow(toLabel, m_to);
    layout->addLayout(form);
    layout->addWidget(m_confirmEach);
    auto* start = DialogButton("&Start", kStart, "Change the station of the references; the dialog stays open");
    auto* exit = DialogButton("E&xit", kExit, "Close the dialog");
    start->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(start, QDialogButtonBox::AcceptRole);
    buttons->addButton(exit, QDialogButtonBox::RejectRole);
    connect(start, &QPushButton::clicked, this, &CDiaJDTPStationChange::accept);
    connect(exit, &QPushButton::clicked, this, &CDiaJDTPStationChange::reject);
    layout->addWidget(buttons);
    // The two radio buttons share the group box as parent and so exclude each other, which is why
    // accept reads m_selected alone.
    m_whole->setChecked(true);
    fillStations();
}

void CDiaJDTPStationChange::Register()
{
    RegisterDialog("CDiaJDTPStationChange", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<CDiaJDTPStationChange>(parent);
    });
}

void CDiaJDTPStationChange::fillStations()
{
    // "None" is put in first and does not depend on the client: without net services or a JDTP
    // client it is the only entry.
    QStringList stations{FromAnsi(LoadResString(kNone))};
    DSetupNetServices* services = GetSetupNetServices();
    if (auto* client = services ? dynamic_cast<DSetupNetServiceJDTPClient*>(
                                      services->FindService(DSetupNetService::kJDTPClient))
                                : nullptr) {
        // Stations count from 1 and the servers array from 0. With addresses in servers[0] and
        // servers[4] only, the list offers None, 1 and 5.
        for (int32_t station = kFirstStation; station <= kLastStation; ++station)
            if (!client->servers[static_cast<size_t>(station - 1)].Get().empty())
                stations << QString::number(station);
    }
    for (QComboBox* list : {m_from, m_to})
        list->addItems(stations);
}

// " 12 " gives 12 and "none" gives kNoStation, while "-3" and blank text give no value. The test
// for empty text must come before station[0] is read.
std::optional<int32_t> CDiaJDTPStationChange::ParseStation(const QString& text)
{
    const QString station = text.trimmed();
    if (station.compare(FromAnsi(LoadResString(kNone)), Qt::CaseInsensitive) == 0)
        return CDiaConfirmIOChange::kNoStation;
    // The number the text starts with, whatever follows it.
    if (station.isEmpty() || station[0] < u'0' || station[0] > u'9')
        return std::nullopt;
    return ParseInt32(ToAnsi(station));
}

// Does not call the base class, which would close the dialog. Both stations must parse before any
// reference is collected, so a bad entry leaves the project untouched and puts the focus on the
// first list at fault.
void CDiaJDTPStationChange::accept()
{
    std::optional<int32_t> stations[2];
    QComboBox* lists[2] = {m_from, m_to};
    for (size_t n = 0; n < 2; ++n) {
        stations[n] = ParseStation(lists[n]->currentText());
        if (!stations[n]) {
            lists[n]->setFocus(Qt::OtherFocusReason);
            GetUserPrompt().ShowMessage(LoadResString(kInvalidStation), {}, UserPrompt::Icon::Error);
            return;
        }
    }
    if (!CollectReferencesToChange(m_table, m_selected->isChecked()))
        return;
    CDiaConfirmIOChange confirm(m_table, *stations[0], *stations[1], m_confirmEach->isChecked(), this);
    confirm.exec();
    if (confirm.GetChangedCount() > 0) {
        // Set but never cleared, so a later run that changes nothing does not hide an earlier one
        // that did.
        m_changed = true;
        SetActiveDocModified(true);
    }
}

void CDiaJDTPStationChange::reject()
{
    // Goes through done and not accept, since accept is overridden here to start another run.
    done(m_changed ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace td
