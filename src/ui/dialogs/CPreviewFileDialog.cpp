/*
 * Adds a picture preview column to Qt's own file dialog. A change of the current file loads the
 * picture, reduces it to the terminal's colour table and hands it to showPreview, which keeps it,
 * writes the size labels and asks the frame to repaint. The frame holds no picture itself but
 * fetches it from the dialog at each paint. Entering a folder clears the preview and raises a flag
 * that makes the next file change pass without loading.
 */
#include "ui/dialogs/CPreviewFileDialog.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DibImage.h"
#include "platform/StringTable.h"
#include "render/FitRect.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/shell/TextCodec.h"
#include "widgets/DibPainting.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeView>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kPreviewText = 991;
constexpr uint32_t kWidthText = 808;
constexpr uint32_t kHeightText = 807;

} // namespace

// The frame with the picture: a sunken edge, the picture fitted inside it 2 pixels in.
class CPreviewFileDialog::PreviewPane : public QWidget {
public:
    explicit PreviewPane(CPreviewFileDialog* dialog) : QWidget(dialog), m_dialog(dialog)
    {
        setObjectName("previewFrame");
        setFixedSize(kFrameSize, kFrameSize);
    }
    bool showPicture = true;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), colours.color(QPalette::Button));
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        const DibBytes* picture = m_dialog->GetPreview();
        if (!showPicture || !picture)
            return;
        // The 102 pixel frame less 2 on each side leaves a box of 98 x 98.
        const QRect box = rect().adjusted(2, 2, -2, -2);
        const int32_t w = DibWidth(*picture), h = DibHeight(*picture);
        // The fit is asked with the picture's last pixel indices, w - 1 and h - 1. The fitted
        // corners are relative to the box, hence the added left and top, and their differences
        // give the target's size. A target without width or height is not painted.
        const GrRect fitted = FitRect(w - 1, h - 1, box.width(), box.height());
        const QRect target(box.left() + fitted.topLeft.x, box.top() + fitted.topLeft.y,
                           fitted.bottomRight.x - fitted.topLeft.x, fitted.bottomRight.y - fitted.topLeft.y);
        if (!target.isEmpty())
            DibPaint(painter, target, picture, QRect(0, 0, w, h));
    }

private:
    CPreviewFileDialog* m_dialog;
};

CPreviewFileDialog::CPreviewFileDialog(bool open, const QString& defaultExtension, const QString& fileName,
                                       const QString& filter, QWidget* parent)
    : QFileDialog(parent), m_pane(new PreviewPane(this)), m_check(new QCheckBox(FromAnsi(LoadResString(kPreviewText)), this)),
      m_width(new QLabel(this)), m_height(new QLabel(this))
{
    // The preview lives inside the dialog: the program's own file dialog, not the desktop's.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setDefaultSuffix(defaultExtension);
    setNameFilter(filter);
    if (!fileName.isEmpty())
        selectFile(fileName);
    m_check->setObjectName("6001");
    m_check->setChecked(true);
    m_width->setObjectName("previewWidth");
    m_height->setObjectName("previewHeight");
    auto* column = new QVBoxLayout;
    column->addWidget(m_check);
    column->addWidget(m_pane);
    column->addWidget(m_width);
    column->addWidget(m_height);
    column->addStretch();
    // This grid belongs to Qt's widget-based dialog, which is why the native one has to be turned
    // off first. The column goes to the right of the last one and spans the rows there are.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addLayout(column, 0, grid->columnCount(), grid->rowCount(), 1);
        // The preview widens the dialog instead of narrowing the file list.
        resize(width() + column->sizeHint().width() + grid->horizontalSpacing(), height());
    }
    // The details after the name (size, type, date) are as wide as their texts; the name
    // takes what is left.
    if (auto* files = findChild<QTreeView*>("treeView")) {
        QHeaderView& header = *files->header();
        // A stretched last section would compete with section 0, the name, for the spare width.
        header.setStretchLastSection(false);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
        for (int section = 1; section < header.count(); ++section)
            header.setSectionResizeMode(section, QHeaderView::ResizeToContents);
    }
    // Fills both labels with "-" before a file is chosen. The signals are connected only after
    // this, so nothing that selectFile emitted above reaches the handlers.
    showPreview(nullptr);
    connect(this, &QFileDialog::currentChanged, this, &CPreviewFileDialog::OnFileNameChange);
    connect(this, &QFileDialog::directoryEntered, this, &CPreviewFileDialog::OnFolderChange);
    // Toggling changes only what the frame paints; the picture held and the size labels stay as
    // they are.
    connect(m_check, &QCheckBox::toggled, this, [this](bool on) {
        m_pane->showPicture = on;
        m_pane->update();
    });
}

CPreviewFileDialog::~CPreviewFileDialog() = default;

QWidget* CPreviewFileDialog::GetPreviewPane() const
{
    return m_pane;
}

HDIB CPreviewFileDialog::LoadPreview(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    // Qt stacks override cursors, so this call and the restore below must stay paired: a return
    // added between them would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Read as the symbol import reads it: the same formats, the same size bounds.
    HDIB picture = DibLoadFile(path.toStdString());
    Terminal* terminal = GetCurrentTerminal();
    const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    // Without a terminal or a display the picture keeps its own colours, and a failed load is
    // passed on as null.
    if (picture && display)
        picture = DibReduceToPalette(*picture, display->GetColorTable(), uint32_t(display->GetColorCount()), true);
    QApplication::restoreOverrideCursor();
    return picture;
}

void CPreviewFileDialog::showPreview(HDIB preview)
{
    // The argument is moved from here, so the lines below read m_preview. The picture held before
    // is given up, and a pointer got earlier from GetPreview must not be used after this. A
    // picture 320 wide gives a width line ending in ": 320".
    m_preview = std::move(preview);
    // "%s: %u" with the size, "%s: -" without a picture.
    const auto line = [this](uint32_t caption, int32_t value) {
        return FromAnsi(LoadResString(caption)) + ": " + (m_preview ? QString::number(value) : QString("-"));
    };
    m_width->setText(line(kWidthText, m_preview ? DibWidth(*m_preview) : 0));
    m_height->setText(line(kHeightText, m_preview ? DibHeight(*m_preview) : 0));
    m_pane->update();
}

void CPreviewFileDialog::OnFileNameChange(const QString& path)
{
    // The first change after entering a folder uses the flag up whatever path it names; the one
    // after it loads again. With the box unchecked no file is read.
    if (!m_folderChange && m_check->isChecked())
        showPreview(LoadPreview(path));
    m_folderChange = false;
}

void CPreviewFileDialog::OnFolderChange()
{
    m_folderChange = true;
    showPreview(nullptr);
}

} // namespace td
