/*
 * Builds the page header dialog and moves its texts between the project's header, a buffer of
 * strings and the edits. PreInitDialog fills the buffer from the project, DoDataExchange copies
 * between buffer and edits in either direction, and StoreToProject writes the buffer to the
 * header. The Edit enumeration is the shared index of the item ids, the buffer and the edits, and
 * fieldOf ties an index to its header field. Without a project or a header the dialog still shows
 * what it can, and storing does nothing.
 */
#include "ui/settings/CDiaDocumentHeader.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DDocHeader.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace td {

namespace {

using Edit = CDiaDocumentHeader::Edit;

constexpr uint32_t kSignCaption = 14254;
constexpr uint32_t kDrawNoCaption = 14255;
constexpr uint32_t kLogoFilters = 10072;
// What the data exchange takes into the controller program and each free text.
constexpr int kExchangeLimit = 16;
constexpr int kShortChars = 18;
constexpr int kPathChars = 48;

// Indexed by Edit, so the order has to follow the enumeration: Page has 521, Text1 (index 7) has
// 344 and Logo (index 19) has 522. An edit added to the enumeration needs its id at the same place
// here.
constexpr int32_t kEditIds[Edit::EditCount] = {521, 495, 520, 518, 517, 516, 519, 344, 398, 400,
                                               402, 404, 406, 408, 510, 511, 512, 513, 514, 522};
// The header field an edit is stored into; null for the edits that only show.
DDocHeader::TextField* fieldOf(DDocHeader& header, Edit n)
{
    switch (n) {
    case Edit::PlcProgram: return &header.plcProgram;
    case Edit::DrawNo: return &header.drawNo;
    case Edit::Sign: return &header.sign;
    case Edit::Logo: return &header.logo;
    default: break;
    }
    // The free texts lie side by side in the enumeration, so the distance from Text1 is the index
    // into the header's array: Text1 + 2 gives text[2]. Page, Project, Driver and Model lie below
    // Text1 and get null.
    return n >= Edit::Text1 && n <= Edit::Text12 ? &header.text[n - Edit::Text1] : nullptr;
}

// The controller program and the free texts take at most kExchangeLimit characters.
bool hasExchangeLimit(Edit n)
{
    return n == Edit::PlcProgram || (n >= Edit::Text1 && n <= Edit::Text12);
}

// The project's file and the logo's are paths; every other text is ANSI.
bool isPath(Edit n)
{
    return n == Edit::Project || n == Edit::Logo;
}

// An id of 0 stands for a caption that gets no item id; the buddy ties the caption to its edit.
QLabel* label(const char* text, int32_t id, QLineEdit* buddy)
{
    auto* caption = id ? SettingsItem(new QLabel(text), id) : new QLabel(text);
    caption->setBuddy(buddy);
    return caption;
}

} // namespace

CDiaDocumentHeader::CDiaDocumentHeader(QWidget* parent) : CDiaGeneral(parent)
{
    setWindowTitle("Document Header");
    // Every edit is made here, before the layout code below asks for it through edit(). The widths
    // are in average characters of the edit's font and are minimums, not limits on the text.
    for (size_t n = 0; n < EditCount; ++n) {
        m_edits[n] = SettingsItem(new QLineEdit, kEditIds[n]);
        const int chars = isPath(Edit(n)) ? kPathChars : kShortChars;
        m_edits[n]->setMinimumWidth(m_edits[n]->fontMetrics().averageCharWidth() * chars);
    }
    for (Edit n : {Edit::Page, Edit::Project, Edit::Driver, Edit::Model})
        edit(n)->setReadOnly(true);

    auto* project = new QGridLayout;
    project->addWidget(label("Page:", 499, edit(Page)), 0, 0);
    project->addWidget(edit(Page), 0, 1);
    project->addWidget(label("Project:", 500, edit(Project)), 0, 2);
    project->addWidget(edit(Project), 0, 3);
    project->addWidget(label("Controller:", 0, edit(Driver)), 1, 0);
    project->addWidget(edit(Driver), 1, 1);
    project->addWidget(label("Terminal:", 0, edit(Model)), 1, 2);
    project->addWidget(edit(Model), 1, 3);
    project->addWidget(label("Controller Program:", 501, edit(PlcProgram)), 2, 0);
    project->addWidget(edit(PlcProgram), 2, 1);

    auto* texts = new QGroupBox("Header texts");
    auto* textGrid = new QGridLayout(texts);
    constexpr int kColumns = 3;
    // The free texts fill rows of three: k = 4 lands in row 1, column 1 and shows "Text 5" while
    // it is empty. The loop count comes from the header, so it has to agree with the range Text1
    // to Text12.
    for (size_t k = 0; k < DDocHeader::kFreeTexts; ++k) {
        QLineEdit* text = edit(Edit(Text1 + k));
        text->setPlaceholderText(QStringLiteral("Text %1").arg(k + 1));
        textGrid->addWidget(text, static_cast<int>(k) / kColumns, static_cast<int>(k) % kColumns);
    }

    auto* boxes = new QGridLayout;
    boxes->addWidget(label("Drawing number caption:", 0, edit(DrawNo)), 0, 0);
    boxes->addWidget(edit(DrawNo), 0, 1);
    boxes->addWidget(label("Signature caption:", 0, edit(Sign)), 0, 2);
    boxes->addWidget(edit(Sign), 0, 3);

    auto* choose = SettingsItem(new QPushButton("..."), 1063);
    choose->setToolTip("Choose the logo's picture file");
    connect(choose, &QPushButton::clicked, this, [this] { OnChooseLogo(); });
    auto* logo = new QHBoxLayout;
    logo->addWidget(label("Logo graphics file:", 502, edit(Logo)));
    logo->addWidget(edit(Logo), 1);
    logo->addWidget(choose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(project);
    layout->addWidget(texts);
    layout->addLayout(boxes);
    layout->addLayout(logo);
    AddOkCancel(this, layout);
}

// The cast also gives null when the project's part is of another type, so callers test the result
// and not just the project.
DDocHeader* CDiaDocumentHeader::GetHeader()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DDocHeader*>(project->GetPart(DProject::Part::DocHeader)) : nullptr;
}

// The four read-only texts are filled before the header is looked up, so they appear even when
// there is no header to edit.
void CDiaDocumentHeader::PreInitDialog()
{
    m_texts[Page] = "1";
    if (CKDWinDoc* document = GetActiveDoc())
        m_texts[Project] = document->GetPathName();
    if (DProject* project = GetCurrentProject())
        project->GetDriverDescription(&m_texts[Model], &m_texts[Driver], 1);
    DDocHeader* header = GetHeader();
    if (!header)
        return;
    // Edits without a header field are skipped, which keeps the read-only texts set above.
    for (size_t n = 0; n < EditCount; ++n)
        if (const DDocHeader::TextField* field = fieldOf(*header, Edit(n)))
            m_texts[n] = field->Get();
    // An empty caption is replaced by the default from the string table. The default is then an
    // ordinary text of the edit, so OK stores it in the header unless the user changes it.
    if (m_texts[DrawNo].empty())
        m_texts[DrawNo] = LoadResString(kDrawNoCaption);
    if (m_texts[Sign].empty())
        m_texts[Sign] = LoadResString(kSignCaption);
}

// With save the edits are read into the buffer, otherwise the buffer is shown in the edits. A
// refused text stops the loop: 17 characters in a free text return false, with the edits before it
// already in the buffer but nothing written to the project here.
bool CDiaDocumentHeader::DoDataExchange(bool save)
{
    for (size_t n = 0; n < EditCount; ++n) {
        const bool path = isPath(Edit(n));
        // A longer text read from the project is shown whole and refused here.
        if (save && hasExchangeLimit(Edit(n)) && !CheckTextLength(m_edits[n], m_edits[n]->text(), kExchangeLimit))
            return false;
        // Both directions have to use the same encoding for an edit: paths go through UTF-8, the
        // other texts through the ANSI conversion.
        if (save)
            m_texts[n] = path ? m_edits[n]->text().toStdString() : ToAnsi(m_edits[n]->text());
        else
            m_edits[n]->setText(path ? QString::fromStdString(m_texts[n]) : FromAnsi(m_texts[n]));
    }
    return true;
}

// Limits typing to what each header field holds. The logo is left without a limit here, and the
// read-only edits have no field to take one from.
void CDiaDocumentHeader::OnInitItems()
{
    DDocHeader* header = GetHeader();
    if (!header)
        return;
    for (size_t n = 0; n < EditCount; ++n) {
        const Edit which = Edit(n);
        const DDocHeader::TextField* field = fieldOf(*header, which);
        if (!field || which == Logo)
            continue;
        // A field length of 0 counts as no limit of its own. For a free text, lengths of 0 and 40
        // both give 16, and 10 stays 10; a signature caption of length 40 keeps 40.
        size_t limit = field->GetMaxLength();
        if (hasExchangeLimit(which))
            limit = limit ? std::min(limit, size_t(kExchangeLimit)) : size_t(kExchangeLimit);
        SetControlTextLimit(m_edits[n], static_cast<int32_t>(limit));
    }
}

// The store helper dereferences the field without a test, so only edits for which fieldOf returns
// a field may be passed to it. The read-only edits must stay out of these lists.
void CDiaDocumentHeader::StoreToProject()
{
    DDocHeader* header = GetHeader();
    if (!header)
        return;
    // The fields are set in this order.
    auto store = [&](Edit n) { fieldOf(*header, n)->SetAndGetText(m_texts[n]); };
    store(PlcProgram);
    for (size_t n = Text1; n <= Text12; ++n)
        store(Edit(n));
    for (Edit n : {Sign, DrawNo, Logo})
        store(n);
}

// The chosen path goes into the edit only; it reaches the header with the other texts through the
// buffer. Cancelling leaves the edit as it was.
void CDiaDocumentHeader::OnChooseLogo()
{
    CKDFileDialog dialog(true, "bmp", edit(Logo)->text().toStdString(),
                         CKDFileDialog::HideReadOnly | CKDFileDialog::PathMustExist, this);
    // The filter resource is split into pairs of description and pattern, and only the first pair
    // is added with the flag set.
    bool first = true;
    for (const auto& [description, pattern] : CKDFileDialog::SplitFilterText(LoadResString(kLogoFilters))) {
        dialog.AddFilter(description, pattern, first);
        first = false;
    }
    if (dialog.DoModal() == QDialog::Accepted)
        edit(Logo)->setText(QString::fromStdString(dialog.GetPathName()));
}

} // namespace td
