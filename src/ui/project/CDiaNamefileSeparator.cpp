/*
 * Asks how a delimited text file is laid out, and hands back the separator, three column positions
 * and the ANSI choice. The lists work with indexes from 0, while callers see positions from 1.
 * Each time the user picks a position, keepDistinct moves the other lists away from it. In the
 * separator-only mode the column widgets are deleted after measuring, and the getters answer with
 * fixed values instead.
 */
#include "ui/project/CDiaNamefileSeparator.h"

#include "platform/StringTable.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace td {

namespace {

// The list's entries in order: their text and character.
constexpr std::pair<uint32_t, char> kSeparators[] = {{21311, '\t'}, {21310, ';'}, {21309, ','}, {21319, ' '}};
constexpr int kPositions = 10;
// The Comment list's entry "-" (no comment column) after the ten positions.
constexpr int kNoComment = kPositions;
// How much lower the separator-only form is than the form with the columns.
constexpr int kColumnsHeight = 150;

// Steps to the following position and wraps after the tenth: index 3 gives 4, index 9 gives 0. It
// must not be given kNoComment, which would turn into index 1; keepDistinct calls it for the
// Comment only when a real position is chosen.
int next(int index)
{
    return (index + 1) % kPositions;
}

} // namespace

CDiaNamefileSeparator::CDiaNamefileSeparator(QWidget* parent, int mode)
    : QDialog(parent), m_mode(mode), m_separator(DialogItem(new QComboBox(this), kIdSeparator))
{
    setWindowTitle("Separator");
    // The character is stored as the entry's data, so SetSeparator and GetSeparator do not depend
    // on the order or the language of the texts.
    for (const auto& [text, separator] : kSeparators)
        m_separator->addItem(FromAnsi(LoadResString(text)), int(separator));
    auto* group = DialogItem(new QGroupBox("Separator", this), 988);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_separator);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);

    // The columns and the ANSI choice are laid out in both modes so that the separator-only
    // form is exactly 150 pixels lower than the full one.
    auto* columns = DialogItem(new QGroupBox("Columns", this), kIdColumns);
    auto* form = new QFormLayout(columns);
    const auto positionList = [this, form](const char* label, int32_t labelId, int32_t id, bool withNone) {
        auto* list = DialogItem(new QComboBox(this), id);
        for (int position = 1; position <= kPositions; ++position)
            list->addItem(QString::number(position));
        if (withNone)
            list->addItem("-");
        form->addRow(DialogItem(new QLabel(label, this), labelId), list);
        return list;
    };
    m_name = positionList("Name", 1068, kIdName, false);
    m_io = positionList("I/O", 1069, kIdIO, false);
    m_comment = positionList("Comment", 1070, kIdComment, true);
    m_name->setCurrentIndex(0);
    m_io->setCurrentIndex(1);
    m_comment->setCurrentIndex(2);
    // QComboBox emits activated only when the user chooses, so the setCurrentIndex calls in
    // keepDistinct and SetColumns do not start the rule again.
    connect(m_name, &QComboBox::activated, this, [this] { keepDistinct(Picked::Name); });
    connect(m_io, &QComboBox::activated, this, [this] { keepDistinct(Picked::IO); });
    connect(m_comment, &QComboBox::activated, this, [this] { keepDistinct(Picked::Comment); });
    layout->addWidget(columns);
    m_ansi = DialogItem(new QCheckBox("&ANSI file format", this), kIdAnsi);
    m_ansi->setChecked(true);
    m_ansi->setToolTip("The file's texts are in the ANSI code page");
    layout->addWidget(m_ansi);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setToolTip("Take the separator and columns");
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancel->setToolTip("Leave without reading or writing the file");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (m_mode != 0) {
        // The size has to be taken before the widgets go, as the hint shrinks with them.
        const QSize full = sizeHint();
        delete columns;
        delete m_ansi;
        // The getters test these pointers to recognise the separator-only form, so they must not
        // keep pointing at the deleted widgets.
        m_name = m_io = m_comment = nullptr;
        m_ansi = nullptr;
        resize(full.width(), full.height() - kColumnsHeight);
    }
}

void CDiaNamefileSeparator::SetSeparator(char separator)
{
    // findData gives -1 for a character that is not in the list.
    const int index = m_separator->findData(int(separator));
    if (index >= 0)
        m_separator->setCurrentIndex(index);
}

void CDiaNamefileSeparator::SetColumns(int name, int io, int comment)
{
    if (m_mode != 0)
        return;
    const auto set = [](QComboBox* list, int position) {
        if (position >= 1 && position <= kPositions)
            list->setCurrentIndex(position - 1);
    };
    set(m_name, name);
    set(m_io, io);
    set(m_comment, comment);
}

char CDiaNamefileSeparator::GetSeparator() const
{
    return char(m_separator->currentData().toInt());
}

int CDiaNamefileSeparator::GetNameColumn() const
{
    // Without the lists the columns count as 1, 2 and 3 for Name, I/O and Comment, the same
    // positions the full form starts with.
    return m_name ? m_name->currentIndex() + 1 : 1;
}

int CDiaNamefileSeparator::GetIOColumn() const
{
    return m_io ? m_io->currentIndex() + 1 : 2;
}

int CDiaNamefileSeparator::GetCommentColumn() const
{
    if (!m_comment)
        return 3;
    // Index 10 is the "-" entry and becomes 0; index 2 becomes position 3.
    return m_comment->currentIndex() == kNoComment ? 0 : m_comment->currentIndex() + 1;
}

bool CDiaNamefileSeparator::GetAnsiFormat() const
{
    return m_ansi && m_ansi->isChecked();
}

// The list just picked keeps its position and the others give way, one step at a time. From Name
// 1, I/O 2, Comment 3, picking Name 2 pushes I/O to 3, which in turn pushes Comment to 4.
void CDiaNamefileSeparator::keepDistinct(Picked picked)
{
    int n = m_name->currentIndex(), i = m_io->currentIndex(), c = m_comment->currentIndex();
    // "-" never clashes: a Comment index that stands for it is kept out of the rule.
    const bool none = c == kNoComment;
    const auto same = [none](int a, int comment) { return !none && a == comment; };
    switch (picked) {
    case Picked::Name:
        if (n == i)
            i = next(i);
        if (same(n, c))
            c = next(c);
        if (same(i, c)) {
            c = next(c);
            if (n == c)
                c = next(c);
        }
        break;
    case Picked::IO:
        // Here the Name gives way first: from 1, 2, 3, picking I/O 1 moves Name to 2 and leaves
        // Comment at 3.
        if (n == i)
            n = next(n);
        if (same(i, c))
            c = next(c);
        if (same(n, c)) {
            c = next(c);
            if (i == c)
                i = next(i);
        }
        break;
    case Picked::Comment:
        if (same(n, c))
            n = next(n);
        if (same(i, c))
            i = next(i);
        // Moving the Name may land it on the I/O. From 1, 2, 3, picking Comment 1 moves Name to 2
        // and then I/O to 3.
        if (i == n) {
            i = next(i);
            if (!none && c == i)
                i = next(i);
        }
        break;
    }
    m_name->setCurrentIndex(n);
    m_io->setCurrentIndex(i);
    m_comment->setCurrentIndex(c);
}

} // namespace td
