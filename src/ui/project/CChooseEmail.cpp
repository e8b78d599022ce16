/*
 * Lets the user move mail recipients between a predefined and a chosen list and writes the choice
 * back as a comma list of numbers. The working list m_list is the truth while the dialog is open:
 * FillLists builds both views from it, and OnAdd and OnRemove change it together with the rows
 * they move. The caller's text is touched only in StoreToProject, which also turns m_moved into
 * the answer of IsChanged. Install makes the dialog reachable for the block header through the
 * chooser callbacks.
 */
#include "ui/project/CChooseEmail.h"

#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/BlockHeaderSeam.h"
#include "ui/project/CEmailListBox.h"
#include "ui/shell/TextCodec.h"
#include "widgets/CJQListCtrl.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kIndex = 596;
constexpr uint32_t kAddresses = 17654;
constexpr uint32_t kTooMany = 11841;
constexpr uint32_t kIllegal = 21017;

CJQListCtrl* makeList(int32_t id)
{
    auto* list = DialogItem(new CJQListCtrl, id);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setColumnCount(2);
    list->setHeaderLabels({FromAnsi(LoadResString(kIndex)), FromAnsi(LoadResString(kAddresses))});
    list->header()->resizeSection(0, 38);
    list->header()->resizeSection(1, 120);
    // The addresses fill the list's width beside their index.
    list->header()->setStretchLastSection(true);
    list->setMinimumSize(180, 160);
    return list;
}

// Reads the number addRow keeps in the item's user data; the visible text of column 0 is blank for
// number 0 and so cannot serve.
int numberOf(const QTreeWidgetItem& item)
{
    return item.data(0, Qt::UserRole).toInt();
}

} // namespace

// mailTo is held by reference and must outlive the dialog. The working list starts as a parsed
// copy of it.
CChooseEmail::CChooseEmail(std::string& mailTo, QWidget* parent)
    : CDiaGeneral(parent), m_mailTo(mailTo), m_list(mailTo), m_predefined(makeList(kIdPredefined)),
      m_chosen(makeList(kIdChosen))
{
    setWindowTitle(tr("Choose email recipients:"));
    // The caller's text is no project data: the caller marks itself modified.
    Flags() |= kLeavesDocument;
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Chosen Recipients:")), 0, 0);
    grid->addWidget(new QLabel(tr("Predefined Recipients:")), 0, 2);
    grid->addWidget(m_chosen, 1, 0);
    grid->addWidget(m_predefined, 1, 2);
    auto* moves = new QVBoxLayout;
    const auto button = [this, moves](const char* text, int32_t id, QStyle::StandardPixmap picture,
                                      const char* tip) {
        auto* made = DialogItem(new QPushButton(style()->standardIcon(picture), tr(text)), id);
        made->setToolTip(tr(tip));
        // Without this a dialog's push button becomes the default once focused, and Enter would
        // move addresses instead of pressing OK.
        made->setAutoDefault(false);
        moves->addWidget(made);
        return made;
    };
    moves->addStretch();
    QPushButton* add = button("<< &Add", kIdAdd, QStyle::SP_ArrowLeft, "Choose the selected predefined addresses");
    QPushButton* remove =
        button("&Remove >>", kIdRemove, QStyle::SP_ArrowRight, "Give the selected recipients back to the predefined");
    moves->addStretch();
    grid->addLayout(moves, 1, 1);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = DialogItem(box->button(QDialogButtonBox::Ok), 1);
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setToolTip(tr("Take the chosen recipients"));
    QPushButton* cancel = DialogItem(box->button(QDialogButtonBox::Cancel), 2);
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancel->setToolTip(tr("Keep the recipients as they were"));
    grid->addWidget(box, 2, 0, 1, 3);
    connect(box, &QDialogButtonBox::accepted, this, &CChooseEmail::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CChooseEmail::reject);
    connect(add, &QPushButton::clicked, this, &CChooseEmail::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CChooseEmail::OnRemove);
    connect(m_predefined, &QTreeWidget::itemDoubleClicked, this, &CChooseEmail::OnAdd);
    connect(m_chosen, &QTreeWidget::itemDoubleClicked, this, &CChooseEmail::OnRemove);
}

void CChooseEmail::Install()
{
    SetMailRecipientsChooser({&CEmailListBox::FillList, [](std::string& mailTo, QWidget* parent) {
                                  CChooseEmail dialog(mailTo, parent);
                                  dialog.exec();
                                  // The result of exec is not needed: IsChanged stays false unless
                                  // StoreToProject has run after a move.
                                  return dialog.IsChanged();
                              }});
}

void CChooseEmail::addRow(CJQListCtrl& list, const EmailRecipient& recipient)
{
    // The constructor appends the item to the list, which then owns it.
    auto* item = new QTreeWidgetItem(&list);
    item->setText(0, recipient.number ? QString::number(recipient.number) : QString());
    item->setText(1, FromAnsi(recipient.text));
    item->setData(0, Qt::UserRole, recipient.number);
}

void CChooseEmail::OnInitItems()
{
    FillLists();
}

void CChooseEmail::FillLists()
{
    m_predefined->clear();
    m_chosen->clear();
    std::vector<EmailRecipient> predefined;
    // This call also fills predefined through its second argument, so the chosen rows have to come
    // first.
    for (const EmailRecipient& recipient : ChosenRecipients(m_list, &predefined))
        addRow(*m_chosen, recipient);
    for (const EmailRecipient& recipient : predefined)
        addRow(*m_predefined, recipient);
}

void CChooseEmail::OnAdd()
{
    const std::vector<int> rows = m_predefined->GetSelectedItems(m_predefined->CountItems());
    // The whole selection is refused when it does not fit: with 6 chosen and 3 selected the sum is
    // 9, over the limit of 8, and none of them moves.
    if (rows.size() + static_cast<size_t>(m_chosen->CountItems()) > kMaxChosen) {
        GetUserPrompt().ShowMessage(LoadResString(kTooMany), {}, UserPrompt::Icon::Warning);
        return;
    }
    // Walking backwards keeps the remaining row numbers right, given ascending rows: of rows 1 and
    // 3, taking 1 first would turn 3 into 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        QTreeWidgetItem* item = m_predefined->takeTopLevelItem(*row);
        const int number = numberOf(*item);
        // takeTopLevelItem has given up the item, so the same object changes lists and keeps its
        // number and texts.
        m_chosen->addTopLevelItem(item);
        m_list.Add(std::to_string(number));
        SetModifiedTitleMark(this, true);
        m_moved = true;
    }
}

void CChooseEmail::OnRemove()
{
    const std::vector<int> rows = m_chosen->GetSelectedItems(m_chosen->CountItems());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // The taken item belongs to nobody now; the unique_ptr deletes it on each path that does
        // not hand it on.
        std::unique_ptr<QTreeWidgetItem> item(m_chosen->takeTopLevelItem(*row));
        // Numbers that name no address show as one "<illegal>" row: removing it is the way
        // to clear them, and it clears the whole list.
        if (item->text(1) == FromAnsi(LoadResString(kIllegal))) {
            m_list = CCommaList();
            // The rebuild makes the remaining row numbers in rows meaningless, hence the return
            // right after it.
            FillLists();
            SetModifiedTitleMark(this, true);
            m_moved = true;
            return;
        }
        const int number = numberOf(*item);
        m_list.Remove(std::to_string(number));
        // Only an item with a number goes to the predefined list, which takes it over through
        // release. One with number 0 is deleted at the end of the pass.
        if (number != 0) {
            m_predefined->addTopLevelItem(item.release());
            SetModifiedTitleMark(this, true);
            m_moved = true;
        }
    }
}

void CChooseEmail::StoreToProject()
{
    m_mailTo = m_list.ToString();
    // Adding an address and removing it again still counts as a change, because m_moved is not
    // reset.
    m_changed = m_moved;
}

} // namespace td
