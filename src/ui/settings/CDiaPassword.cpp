/*
 * Edits the project's password settings in m_copy, so nothing reaches the project before
 * StoreToProject. DescribeItem is the table behind most of the dialog: for an item number it ties
 * a field of m_copy, a member variable and a control together, and the general load, check and
 * store steps need no code per field. The four signal rows stand outside that table and go through
 * m_entries, which OnInitItems sets up on the signal fields of m_copy. Their edits therefore need
 * storeSignals before they are checked and before m_copy is assigned to the project.
 */
#include "ui/settings/CDiaPassword.h"

#include "core/DDataField.h"
#include "core/ProjectAccessors.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/ViewOpening.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kSettingsChangedHint = 19;
constexpr size_t kLevels = CDiaPassword::kLevels;

// The id tables are indexed by level, 0 to 7, and must stay in step: index 0 is the row labelled
// 1, with password 161, confirmation 177 and comment 162.
constexpr int32_t kRowLabelIds[kLevels] = {203, 204, 205, 206, 207, 208, 209, 210};
constexpr int32_t kPasswordIds[kLevels] = {161, 163, 164, 165, 166, 167, 168, 169};
constexpr int32_t kConfirmIds[kLevels] = {177, 178, 179, 180, 181, 182, 183, 184};
// These ids do not rise with the level: index 3 has 174 and index 4 has 172, so they have to be
// looked up and cannot be computed from the first one.
constexpr int32_t kCommentIds[kLevels] = {162, 170, 171, 174, 172, 173, 175, 176};
constexpr int32_t kTimeoutId = 526;
constexpr int32_t kMinutesId = 213;
constexpr int32_t kRunProgId = 185;
constexpr int32_t kRunProgLabelId = 211;
constexpr int32_t kAutoLoginId = 1458;
// The data exchange takes at most two digits of minutes.
constexpr int32_t kTimeoutChars = 2;

// A row's index here is also its index in m_entries and in signalField; changing the order means
// changing signalField and kCheckOrder with it.
constexpr SignalRow kRows[CDiaPassword::kSignals] = {
    {"Login signal:", 599, 601, 602, 603, 0},
    {"Logout signal:", 600, 604, 605, 606, 0},
    {"Login level reg:", 615, 616, 617, 618, 0},
    {"Current level reg:", 607, 608, 609, 610, 0},
};
// The rows in the order their addresses are checked: login, logout, current level
// register, login level register.
constexpr size_t kCheckOrder[CDiaPassword::kSignals] = {0, 1, 3, 2};

// The item ranges of DescribeItem.
constexpr int kFirstComment = 8;
// Items 0 to 7 are the passwords, 8 to 15 the comments, 17 to 24 the confirmation texts.
// kAutoLoginItem is also the highest number DescribeItem accepts, so an item added at the end has
// to raise that bound.
constexpr int kTimeoutItem = 16;
constexpr int kFirstConfirm = 17;
constexpr int kRunProgItem = 25;
constexpr int kAutoLoginItem = 26;

CZEVEditOem* oemEdit(int32_t id, int chars)
{
    auto* edit = SettingsItem(new CZEVEditOem, id);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * chars);
    return edit;
}

// A password edit shows the characters only while they are typed: stored passwords are
// masked, and the first key typed replaces the password (it is retyped, never appended
// to). Copying out of it gives nothing.
CZEVEditOem* passwordEdit(int32_t id)
{
    CZEVEditOem* edit = oemEdit(id, 12);
    edit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    return edit;
}

// Turns an item number into a level index: item 19 with first 17 gives 2, the third level. A
// number below first would wrap to a huge index.
size_t levelOf(int n, int first)
{
    return static_cast<size_t>(n - first);
}

} // namespace

CDiaPassword::CDiaPassword(QWidget* parent) : CDiaGeneral(parent)
{
    setWindowTitle("Password");
    if (const DPassword* project = GetProjectPassword())
        m_copy.Assign(*project);

    auto* levels = new QGridLayout;
    levels->addWidget(SettingsItem(new QLabel("Security level:"), 212), 0, 0);
    levels->addWidget(SettingsItem(new QLabel("Password"), 311), 0, 1);
    levels->addWidget(SettingsItem(new QLabel("Confirm question"), 718), 0, 2);
    levels->addWidget(SettingsItem(new QLabel("Comment"), 313), 0, 3);
    for (size_t i = 0; i < kLevels; ++i) {
        // Grid row 0 holds the headings, so level index 0 goes to row 1, and the same number makes
        // the label "&1:". The ampersand and the buddy let Alt with the digit move the focus to
        // the password edit.
        const int row = static_cast<int>(i) + 1;
        QLineEdit* password = passwordEdit(kPasswordIds[i]);
        auto* label = SettingsItem(new QLabel(QStringLiteral("&%1:").arg(row)), kRowLabelIds[i]);
        label->setBuddy(password);
        levels->addWidget(label, row, 0);
        levels->addWidget(password, row, 1);
        levels->addWidget(oemEdit(kConfirmIds[i], 22), row, 2);
        levels->addWidget(oemEdit(kCommentIds[i], 30), row, 3);
    }

    auto* options = new QGridLayout;
    auto* timeout = SettingsItem(new QLineEdit, kTimeoutId);
    timeout->setMaximumWidth(timeout->fontMetrics().averageCharWidth() * 6);
    options->addWidget(SettingsItem(new QLabel("Login timeout:"), 202), 0, 0);
    options->addWidget(timeout, 0, 1);
    options->addWidget(SettingsItem(new QLabel("minutes"), kMinutesId), 0, 2);
    options->addWidget(SettingsItem(new QLabel("Password RUN/PROG:"), kRunProgLabelId), 1, 0);
    options->addWidget(passwordEdit(kRunProgId), 1, 1, 1, 2);
    options->addWidget(SettingsItem(new QCheckBox("Automatic login"), kAutoLoginId), 2, 0, 1, 3);
    options->setColumnStretch(3, 1);

    auto* signalGrid = new QGridLayout;
    for (size_t n = 0; n < kSignals; ++n)
        AddSignalRow(this, signalGrid, static_cast<int>(n), kRows[n]);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(levels);
    layout->addLayout(options);
    layout->addLayout(signalGrid);
    AddOkCancel(this, layout);
}

// Returns a reference into m_copy, not a copy, and does not check n, which must be below kSignals.
DIOValue& CDiaPassword::signalField(size_t n)
{
    DIOValue* fields[kSignals] = {&m_copy.ioLogin, &m_copy.ioLogout, &m_copy.ioLoginLevel, &m_copy.ioCurrentLevel};
    return *fields[n];
}

// The branches test rising upper bounds, so each relies on the earlier ones having taken the lower
// numbers; a branch moved up would bind the wrong field.
bool CDiaPassword::DescribeItem(int n, FieldBinding& record)
{
    // Cleared first so that a record reused for several items carries nothing over from the last
    // one, such as the time-out's text limit.
    record.Clear();
    record.SetDialog(this);
    if (n < 0 || n > kAutoLoginItem)
        return false;
    if (n < kFirstComment) {
        const size_t level = levelOf(n, 0);
        record.BindFieldKind6(m_copy.passwords[level]);
        record.BindVariable(m_passwords[level]);
        record.SetControl(FindDialogItem(this, kPasswordIds[level]));
        record.AddDependentItem(kRowLabelIds[level]);
    } else if (n < kTimeoutItem) {
        const size_t level = levelOf(n, kFirstComment);
        record.BindFieldKind6(m_copy.names[level]);
        record.BindVariable(m_comments[level]);
        record.SetControl(FindDialogItem(this, kCommentIds[level]));
    } else if (n == kTimeoutItem) {
        record.BindFieldKind3(m_copy.timeoutLimit);
        record.SetTextLimit(kTimeoutChars);
        record.BindVariable(m_timeout);
        record.SetControl(FindDialogItem(this, kTimeoutId));
        record.AddDependentItem(kMinutesId);
    } else if (n < kRunProgItem) {
        const size_t level = levelOf(n, kFirstConfirm);
        record.BindFieldKind6(m_copy.confirmTexts[level]);
        record.BindVariable(m_confirmTexts[level]);
        record.SetControl(FindDialogItem(this, kConfirmIds[level]));
    } else if (n == kRunProgItem) {
        record.BindFieldKind6(m_copy.passwordRunProg);
        record.BindVariable(m_passwordRunProg);
        record.SetControl(FindDialogItem(this, kRunProgId));
        record.AddDependentItem(kRunProgLabelId);
    } else {
        record.BindFieldKind4(m_copy.autoLogin);
        record.BindVariable(m_autoLogin);
        record.SetControl(FindDialogItem(this, kAutoLoginId));
    }
    return true;
}

void CDiaPassword::OnInitItems()
{
    SetupItemControls();
    for (size_t n = 0; n < kSignals; ++n)
        InitSignalRow(this, kRows[n], m_entries[n], signalField(n));
    // The limits come from the fields themselves, so an edit follows the maximum length of its
    // field without a second constant here.
    auto limit = [this](int32_t id, const DString& field) {
        SetControlTextLimit(FindDialogItem(this, id), static_cast<int32_t>(field.GetMaxLength()));
    };
    for (size_t i = 0; i < kLevels; ++i) {
        limit(kPasswordIds[i], m_copy.passwords[i]);
        limit(kConfirmIds[i], m_copy.confirmTexts[i]);
        // A longer comment would only be refused on OK.
        limit(kCommentIds[i], m_copy.names[i]);
    }
    limit(kRunProgId, m_copy.passwordRunProg);
}

void CDiaPassword::storeSignals()
{
    for (IOAddressEntry& entry : m_entries)
        entry.UpdateData(true);
}

bool CDiaPassword::Validate()
{
    // Has to come first: CheckAddress below works on the entries, which must hold what the edits
    // show now.
    storeSignals();
    if (!EnabledItemsValid(*this))
        return false;
    // The check stops at the first address refused, so this order decides which of several bad
    // rows is reported.
    for (size_t n : kCheckOrder)
        if (!m_entries[n].CheckAddress(true))
            return false;
    return true;
}

void CDiaPassword::StoreToProject()
{
    // Both the items and the signals have to be in m_copy before it is assigned, or the project
    // would get the old values of whichever came late.
    StoreChangedItems();
    storeSignals();
    if (DPassword* project = GetProjectPassword())
        project->Assign(m_copy);
}

void CDiaPassword::RefreshDependentViews()
{
    if (DPassword* project = GetProjectPassword())
        UpdateAllViewsOfActiveDoc(nullptr, kSettingsChangedHint, project);
}

} // namespace td
