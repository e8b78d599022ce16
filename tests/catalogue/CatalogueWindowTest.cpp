// The catalogue window: its grid, renaming in place, the clipboard, drag and drop, removing
// and the locks; every change is checked in the file read anew.

#include "CPntIconEditDlg.h"
#include "CatalogueBarFixture.h"

#include "ClipboardFormats.h"
#include "platform/CodePage.h"
#include "support/SmallDisk.h"

#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cerrno>
#include <cstring>

using namespace td;
using namespace td::catalogue;
using namespace td::test;

// Base of the window tests: a test writes a catalogue file with openShelf, drives the open window
// through window() or bar, then compares labels read back with onDisk. The member path ties these
// together, so a test that works on another file must set it before calling onDisk.
class CatalogueWindow : public CatalogueBarFixture {
protected:
    // Returns void because ASSERT_TRUE can only be used in a void function. A failed assertion
    // leaves this helper, not the calling test.
    void openShelf(const std::vector<std::string>& items)
    {
        path = write("shelf.cat", items);
        ASSERT_TRUE(open(path));
        window().setFocus();
    }
    QPoint centre(int index, CCatWnd::Part part) { return window().GetItemRect(index, part).center(); }
    // Reads the file and not the open catalogue, so a change made in memory but never saved shows
    // up as a failure.
    std::vector<std::string> onDisk() const { return labelsOnDisk(path); }

    QString path;
};

TEST_F(CatalogueWindow, AGridOfFiftyPixelCellsIsCentredInTheWindow)
{
    openShelf({"1", "2", "3", "4", "5", "6", "7"});
    // The numbers below depend on this width: three 50 pixel cells take 150 of 180 pixels, and the
    // remaining 30 are split into two margins of 15. Item 6 is then the first cell of the third
    // row, at x = 15 and y = 2 * height.
    ASSERT_EQ(window().ClientWidth(), 180);
    EXPECT_EQ(window().Columns(), 3);
    EXPECT_EQ(window().LeftMargin(), 15);
    const int height = bar->Attributes().cellSizes[0].height();
    EXPECT_EQ(window().GetItemRect(6, CCatWnd::CellPart), QRect(15, 2 * height, 50, height)) << "7 items, 3 rows";
    EXPECT_EQ(window().GetItemRect(4, CCatWnd::IconPart).width(), 38);
    // HitTest2 gives an insertion position, not the item under the point. Left of the first cell
    // that is 0. At x = 170, past the cells' right end at 15 + 150 = 165, it is 3, the place after
    // item 2. Below the last row the result is held at the item count, 7.
    EXPECT_EQ(window().HitTest2(QPoint(0, 0)), 0);
    EXPECT_EQ(window().HitTest2(QPoint(170, 1)), 3) << "after the last cell of the first row";
    EXPECT_EQ(window().HitTest2(QPoint(170, 3 * height)), 7) << "never above the count";
}

TEST_F(CatalogueWindow, TheFourViewModesAreCheckedInTheMenu)
{
    openShelf({"A"});
    auto menu = LoadCatalogueMenu(IDR_CATALOGUE_ITEM_MENU, &window());
    for (const uint32_t mode : {ID_CAT_VIEW_ICONS, ID_CAT_VIEW_NAMES, ID_CAT_VIEW_COLUMN, ID_CAT_VIEW_ICONS_AND_NAMES}) {
        ASSERT_TRUE(bar->SendCommand(mode));
        bar->UpdateMenu(*menu);
        QStringList checked;
        // The view entries sit in a submenu, so the search goes one level down. Collecting every
        // checked text, instead of testing one entry, also catches a mode that leaves the previous
        // entry checked.
        for (QAction* action : menu->actions())
            if (action->menu())
                for (QAction* inner : action->menu()->actions())
                    if (inner->isChecked())
                        checked << inner->text();
        // The column mode expects an empty list: the command is accepted, but no submenu entry is
        // checked for it.
        const QStringList expected = mode == ID_CAT_VIEW_ICONS            ? QStringList{"&Icons Only"}
                                   : mode == ID_CAT_VIEW_NAMES           ? QStringList{"&Names Only"}
                                   : mode == ID_CAT_VIEW_ICONS_AND_NAMES ? QStringList{"Icons &and Names"}
                                                                          : QStringList{};
        EXPECT_EQ(checked, expected) << mode;
        // The view mode is the command id's distance from ID_CAT_VIEW_ICONS_AND_NAMES, which
        // itself gives mode 0. Renumbering these ids changes the modes.
        EXPECT_EQ(window().ViewMode(), int(mode - ID_CAT_VIEW_ICONS_AND_NAMES));
    }
}

TEST_F(CatalogueWindow, ClickingTheSelectedLabelRenamesAnIconOrAnotherLabelOnlySelects)
{
    openShelf({"Pump", "Valve"});
    // Renaming takes a click on the label of an item that is already selected. The four clicks
    // cover icon unselected, icon selected, label unselected and label selected, and only the last
    // may open the editor.
    click(centre(0, CCatWnd::IconPart));
    EXPECT_EQ(window().Selection(), 0);
    click(centre(0, CCatWnd::IconPart));
    EXPECT_EQ(window().ActiveEditor(), nullptr) << "the icon only selects";
    click(centre(1, CCatWnd::LabelPart));
    EXPECT_EQ(window().Selection(), 1);
    EXPECT_EQ(window().ActiveEditor(), nullptr) << "another label only selects";
    click(centre(1, CCatWnd::LabelPart));
    ASSERT_EQ(window().ActiveEditor(), &window().MultiLineEditor());

    // Ctrl+A selects the old label so that the typed text replaces it. The blanks around "Gate"
    // are typed on purpose: the saved label has to come back without them.
    QTest::keyClick(window().ActiveEditor()->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window().ActiveEditor()->Editor(), "  Gate  ");
    QTest::keyClick(window().ActiveEditor()->Editor(), Qt::Key_Return);
    EXPECT_EQ(window().ActiveEditor(), nullptr);
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"Pump", "Gate"}));

    click(centre(1, CCatWnd::LabelPart));
    ASSERT_TRUE(window().ActiveEditor());
    QTest::keyClicks(window().ActiveEditor()->Editor(), "Other");
    QTest::keyClick(window().ActiveEditor()->Editor(), Qt::Key_Escape);
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"Pump", "Gate"})) << "Escape keeps the old label";
}

TEST_F(CatalogueWindow, NamesOnlyRenamesInOneLineAndDrawsNamesTwoPixelsFromTheLeft)
{
    openShelf({"Pump"});
    bar->SendCommand(ID_CAT_VIEW_NAMES);
    window().SelectItem(0);
    // The item is already selected, so a single click opens the editor. In this view it is the
    // one-line editor, whereas the view a catalogue opens with uses the multi-line one.
    click(centre(0, CCatWnd::LabelPart));
    EXPECT_EQ(window().ActiveEditor(), &window().SingleLineEditor());
    window().setFocus();

    // With nothing selected, a pixel that differs from the background belongs to the name and not
    // to a selection mark, which the scan below relies on.
    window().SelectItem(-1);
    const QImage drawn = window().grab().toImage();
    const QRect label = window().GetItemRect(0, CCatWnd::LabelPart);
    // Starts beyond the 20 columns scanned, so if no text is drawn the value stays at 1000 and the
    // comparison fails.
    int leftmost = 1000;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = 0; x < 20; ++x)
            if (drawn.pixel(x, y) != bar->Attributes().background.rgb())
                leftmost = std::min(leftmost, x);
    // "P" starts with its stem at the text origin, plus its left bearing.
    QFont font(bar->Attributes().windowFontName);
    // The size has to equal the one the window draws names with, since the left bearing depends on
    // it.
    font.setPointSizeF(7);
    EXPECT_EQ(leftmost, 2 + QFontMetrics(font).leftBearing('P'));
}

TEST_F(CatalogueWindow, ScrollingWhileRenamingKeepsTheTypedText)
{
    // Enough items that the window cannot show them all. The scroll bar needs a range, or setValue
    // below would change nothing and no scrolling would happen.
    std::vector<std::string> many(30, "Item");
    openShelf(many);
    click(centre(0, CCatWnd::LabelPart));
    click(centre(0, CCatWnd::LabelPart));
    ASSERT_TRUE(window().ActiveEditor());
    QTest::keyClick(window().ActiveEditor()->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window().ActiveEditor()->Editor(), "Scrolled");
    // Scrolling closes the editor, and closing it this way saves the typed text, unlike Escape,
    // which drops it.
    window().ScrollBar()->setValue(window().ScrollBar()->singleStep());
    EXPECT_EQ(window().ActiveEditor(), nullptr);
    EXPECT_EQ(onDisk().front(), "Scrolled");
}

TEST_F(CatalogueWindow, AThreeLineLabelShowsTwoLinesWithDotsOnlyOnACutLine)
{
    openShelf({"A\r\nB\r\nC"});
    const QFontMetrics metrics(window().font());
    int next = 0;
    // The arguments after the text are the start offset, the width in pixels and whether this is
    // the last line shown. The start of the next line comes back in next: "A" is one character and
    // its line break two, so "B" starts at 3.
    EXPECT_EQ(window().FormatTextLine(metrics, "A\r\nB\r\nC", 0, 40, false, next), "A");
    EXPECT_EQ(next, 3);
    EXPECT_EQ(window().FormatTextLine(metrics, "A\r\nB\r\nC", 3, 40, true, next), "B") << "a line that fits gets no dots";
    const QString longLine = "Pressure relief valve";
    // As the last line shown, a text too wide for 40 pixels is shortened until it fits together
    // with its dots.
    const QString cut = window().FormatTextLine(metrics, longLine, 0, 40, true, next);
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut), 40);
    // The same text on a line that is not the last wraps instead: it breaks at a blank, gets no
    // dots, and the blank itself is left out.
    const QString first = window().FormatTextLine(metrics, longLine, 0, 60, false, next);
    EXPECT_EQ(first, "Pressure") << "cut before the last blank";
}

TEST_F(CatalogueWindow, PastedTextBecomesALabelAndKeepsTheText)
{
    openShelf({"Pump"});
    // The tab shows the difference between label and data: in the label it becomes a blank, while
    // the stored text keeps it and ends with a zero byte.
    QApplication::clipboard()->setText("A\tB");
    ASSERT_TRUE(enabled(ID_CAT_PASTE));
    ASSERT_TRUE(bar->SendCommand(ID_CAT_PASTE));
    EXPECT_EQ(window().Selection(), 1);
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"Pump", "A B"}));
    CCatalogue reread;
    ASSERT_EQ(reread.Open(path), 0);
    const CCatalogueOb& item = *reread.GetAt(1);
    ASSERT_EQ(item.GetDataCount(), 1u);
    EXPECT_EQ(item.GetDataFormat(0), CF_TEXT);
    EXPECT_EQ(item.GetDataBytes(0), (std::vector<uint8_t>{'A', '\t', 'B', 0}));
    EXPECT_FALSE(item.GetIcon().isNull());
}

TEST_F(CatalogueWindow, APastedBitmapIsStretchedIntoTheIcon)
{
    openShelf({});
    // Blue on the left half and red on the right, five times as wide as high. Stretched to 32 × 32
    // the colours meet at x = 50 * 32 / 100 = 16. Scaling that kept the proportions would make the
    // picture only about 6 pixels high, so the points (2, 2) and (29, 29) would miss it.
    QImage bitmap(100, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    for (int x = 50; x < 100; ++x)
        for (int y = 0; y < 20; ++y)
            bitmap.setPixel(x, y, qRgb(255, 0, 0));
    QApplication::clipboard()->setImage(bitmap);
    ASSERT_TRUE(bar->SendCommand(ID_CAT_PASTE));

    CCatalogue reread;
    ASSERT_EQ(reread.Open(path), 0);
    ASSERT_EQ(reread.GetSize(), 1);
    const CCatalogueOb& item = *reread.GetAt(0);
    EXPECT_EQ(item.GetLabel(), "Bitmap");
    const QImage icon = item.GetIcon();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(QColor(icon.pixel(2, 2)), QColor(Qt::blue)) << "the left half";
    EXPECT_EQ(QColor(icon.pixel(29, 29)), QColor(Qt::red)) << "stretched over the whole height";
    ASSERT_EQ(item.GetDataCount(), 1u);
    EXPECT_EQ(item.GetDataFormat(0), CF_DIB);
}

TEST_F(CatalogueWindow, APastedOneBitBitmapKeepsTheColoursOfItsTable)
{
    openShelf({});
    QImage bitmap(4, 2, QImage::Format_Mono);
    // Neither colour is black or white, so an icon drawn without regard to the colour table cannot
    // pass. In an image of this format setPixel takes an index into the table, not a colour.
    bitmap.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            bitmap.setPixel(x, y, x < 2 ? 0 : 1);
    QApplication::clipboard()->setImage(bitmap);
    ASSERT_TRUE(bar->SendCommand(ID_CAT_PASTE));

    CCatalogue reread;
    ASSERT_EQ(reread.Open(path), 0);
    ASSERT_EQ(reread.GetSize(), 1);
    const QImage icon = reread.GetAt(0)->GetIcon();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // Without the mend index 0 was drawn black and index 1 white.
    EXPECT_EQ(icon.pixel(14, 15), qRgb(255, 0, 0));
    // Four columns become 32, so the two colours meet at x = 2 * 32 / 4 = 16. Columns 14 and 17
    // lie close to that edge on either side.
    EXPECT_EQ(icon.pixel(17, 15), qRgb(0, 0, 255));
}

// What comes up while a paste is saved: the message boxes' texts, and where the file
// dialog for another file starts (its folder and the name it offers), which is cancelled.
struct SaveAnswers {
    // Texts in the order the boxes came up, so the count also shows whether one failed save raised
    // more than one message.
    QStringList boxes;
    QString folder;
    QStringList offered;
};

// SendCommand does not return while a box or dialog is open, so the answers have to come from a
// timer that runs in the modal event loop. Unlike AnswerModal, the timer keeps running after the
// first answer, because the message box is followed by a file dialog.
SaveAnswers pasteAndSave(catalogue::CCatPntManager& bar)
{
    SaveAnswers answers;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Null while nothing modal is open. Both casts then give null and the tick does nothing.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answers.boxes << box->text();
            // The box has to close here, or the next tick would record its text a second time.
            box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Folder and offered name are read before the dialog is rejected, while it still shows
            // what it started with.
            answers.folder = dialog->directory().absolutePath();
            answers.offered = dialog->selectedFiles();
            dialog->reject();
        }
    });
    poll.start();
    // A bitmap larger than what is left in the file's last page of the disk.
    QImage bitmap(64, 64, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    QApplication::clipboard()->setImage(bitmap);
    bar.SendCommand(ID_CAT_PASTE);
    return answers;
}

TEST_F(CatalogueWindow, ASaveThatFailsSaysTheSystemsReasonAndOffersTheCataloguesOwnPlace)
{
    test::SmallDisk disk(folder.filePath("disk").toStdString(), 256);
    if (!disk.Mounted())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    const QString disked = folder.filePath("disk/shelf.cat");
    // The catalogue is first written to the fixture's folder and then copied to the small disk.
    // From here on path names the copy, so opening, saving and the checks all take place on that
    // disk.
    ASSERT_TRUE(QFile::copy(write("shelf.cat", {"Pump"}), disked));
    path = disked;
    ASSERT_TRUE(open(path));
    const struct {
        const char* what;
        int error;
    } cases[] = {{"full", ENOSPC}, {"read-only", EROFS}};
    // The full disk has to come first: its filler file is deleted at the end of the pass, which
    // would not be possible once the disk is read-only.
    for (const auto& [what, error] : cases) {
        if (error == ENOSPC)
            disk.Fill();
        else
            ASSERT_TRUE(disk.SetReadOnly(true));
        const SaveAnswers answers = pasteAndSave(*bar);
        // Without the mend the box said "Unknown error." on the full disk and "the file could
        // not be written" on the read-only one.
        ASSERT_EQ(answers.boxes.size(), 1) << what;
        // Compared with the system's own text for the error number, so the check depends on
        // neither the wording nor the language.
        EXPECT_TRUE(answers.boxes[0].contains(QString::fromLocal8Bit(std::strerror(error))))
            << answers.boxes[0].toStdString();
        // The other file is offered where the catalogue lies, under its name: it started in
        // the working folder without a name.
        EXPECT_EQ(answers.folder.toStdString(), QFileInfo(path).absolutePath().toStdString()) << what;
        EXPECT_EQ(answers.offered.join('|').toStdString(), QFileInfo(path).absoluteFilePath().toStdString()) << what;
        // The failed save must leave the old file whole: still the one item, without the pasted
        // bitmap.
        EXPECT_EQ(labelsOnDisk(path), std::vector<std::string>{"Pump"}) << what;
        // Frees the space again, so that the next pass fails because the disk is read-only and not
        // because it is full.
        if (error == ENOSPC)
            QFile::remove(folder.filePath("disk/filler"));
    }
    // Lifts the read-only state before the disk object goes out of scope.
    ASSERT_TRUE(disk.SetReadOnly(false));
}

TEST_F(CatalogueWindow, CopyOffersTheItemAndPasteMakesItAgain)
{
    openShelf({"Pump"});
    click(centre(0, CCatWnd::IconPart));
    QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(bar->SendCommand(ID_CAT_COPY));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(kCatalogueObjectFormat));
    ASSERT_TRUE(bar->SendCommand(ID_CAT_PASTE));
    // Pasting adds an item even when its label already exists; equal labels are allowed.
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"Pump", "Pump"}));
}

TEST_F(CatalogueWindow, DroppingAnItemAfterTheLastMovesIt)
{
    openShelf({"A", "B", "C"});
    // A cell is 50 pixels wide, so 20 to the right of its centre is still inside the cell, 5
    // pixels short of its edge. The right part of a cell already counts as the place after it,
    // here 3.
    const QPoint afterC = window().GetItemRect(2, CCatWnd::CellPart).center() + QPoint(20, 0);
    ASSERT_EQ(window().HitTest2(afterC), 3);
    // The platform here runs no drag loop: the drag reports no effect and removes nothing.
    EXPECT_EQ(window().DoStartDrag(0), Qt::IgnoreAction);
    EXPECT_EQ(labels(*window().GetCat()), (std::vector<std::string>{"A", "B", "C"}));
    // The target counts positions before the item is taken out. Moving item 0 to position 3
    // therefore leaves it at index 2, and the selection follows it there.
    ASSERT_TRUE(window().MoveItem(0, window().HitTest2(afterC)));
    EXPECT_EQ(labels(*window().GetCat()), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(window().Selection(), 2);
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"B", "C", "A"}));
    ASSERT_TRUE(window().MoveItem(2, 0));
    EXPECT_EQ(window().Selection(), 0);
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CatalogueWindow, DataDroppedFromElsewhereIsInsertedAtTheDropPosition)
{
    openShelf({"A", "B"});
    QMimeData data;
    data.setText("Dropped");
    // The point (1, 1) lies in the left margin of the first row, which is insertion position 0, so
    // the dropped text ends up before "A".
    EXPECT_EQ(window().OnDragOver(data, QPoint(1, 1)), Qt::CopyAction);
    EXPECT_TRUE(window().OnDrop(data, Qt::CopyAction, QPoint(1, 1)));
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"Dropped", "A", "B"}));
    // Data without any format gives no item: the drop is refused and the file stays as it was.
    QMimeData nothing;
    EXPECT_FALSE(window().OnDrop(nothing, Qt::CopyAction, QPoint(1, 1)));
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"Dropped", "A", "B"}));
}

TEST_F(CatalogueWindow, RemoveTakesTheSelectedItemOut)
{
    openShelf({"A", "B", "C"});
    window().SelectItem(1);
    ASSERT_TRUE(bar->SendCommand(ID_CAT_REMOVE));
    // Removing clears the selection instead of passing it to the neighbour, so a second remove
    // command cannot take out another item.
    EXPECT_EQ(window().Selection(), -1);
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(enabled(ID_CAT_REMOVE)) << "nothing selected";
}

TEST_F(CatalogueWindow, ALockedCatalogueRefusesChangesButCopies)
{
    openShelf({"A", "B"});
    ASSERT_TRUE(bar->LockTemp(0));
    // Text on the clipboard makes sure that paste is disabled because of the lock and not for want
    // of something to paste.
    QApplication::clipboard()->setText("text");
    // The same two clicks open the editor when the catalogue is not locked.
    click(centre(0, CCatWnd::LabelPart));
    click(centre(0, CCatWnd::LabelPart));
    EXPECT_EQ(window().ActiveEditor(), nullptr) << "no rename";
    for (const uint32_t id : {ID_CAT_REMOVE, ID_CAT_PASTE, ID_CAT_CHANGE_ICON, ID_CAT_EDIT_ICON})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(ID_CAT_COPY));
    EXPECT_FALSE(bar->SendCommand(ID_CAT_REMOVE));
    QMimeData data;
    data.setText("Dropped");
    EXPECT_EQ(window().OnDragOver(data, QPoint(1, 1)), Qt::IgnoreAction) << "drops show no effect";
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"A", "B"}));
}

// An item whose 32 × 32 icon is red with a transparent 8 × 8 corner at the top left.
struct IconEditing : CatalogueWindow {
    // Writes the file through CCatalogue itself, because the icon needs a mask of its own. The
    // base SetUp has to run first, as the folder and the bar used here come from it.
    void SetUp() override
    {
        CatalogueWindow::SetUp();
        CCatalogue catalogue;
        auto item = std::make_unique<catalogue::CCatalogueOb>();
        item->SetLabel("Pump");
        QImage colour(32, 32, QImage::Format_RGB32);
        colour.fill(qRgb(255, 0, 0));
        QImage mask(32, 32, QImage::Format_Mono);
        // Index 0, black, marks opaque pixels and index 1, white, transparent ones. The mask
        // starts out opaque, and the loop then sets the corner.
        mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        mask.fill(0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                mask.setPixel(x, y, 1);
        item->SetIcon(colour, &mask);
        catalogue.InsertAt(0, std::move(item));
        path = folder.filePath("icons.cat");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        catalogue.Store(file, true);
        // Closed before the window opens the same path, so that all bytes have reached the file.
        file.close();
        ASSERT_TRUE(open(path));
        // The icon command works on the selected item, so the tests start with one selected.
        window().SelectItem(0);
    }
    QByteArray bytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Runs "&Edit Icon"; answer works the icon editor and closes it.
    void editIcon(const std::function<void(catalogue::CPntIconEditDlg&)>& answer)
    {
        // OnCmdMsg with a null request carries the command out and returns only after the dialog
        // has closed. An answer that leaves the dialog open would therefore hang the test.
        EXPECT_TRUE(AnswerModal<catalogue::CPntIconEditDlg>([this] { bar->OnCmdMsg(ID_CAT_EDIT_ICON, nullptr); },
                                                           answer));
    }
    // Reads the file into a catalogue of its own, independent of the open window. An empty
    // catalogue gives a null image, which fails the size check in the caller.
    static QImage iconOnDisk(const QString& file)
    {
        CCatalogue catalogue;
        EXPECT_EQ(catalogue.Open(file), 0);
        return catalogue.GetSize() > 0 ? catalogue.GetAt(0)->GetIcon() : QImage();
    }
};

TEST_F(IconEditing, EditIconIsEnabledUnlessTheCatalogueIsLocked)
{
    EXPECT_TRUE(enabled(ID_CAT_EDIT_ICON));
    ASSERT_TRUE(bar->LockTemp(0));
    EXPECT_FALSE(enabled(ID_CAT_EDIT_ICON));
}

TEST_F(IconEditing, CancelLeavesIconAndFile)
{
    const QByteArray before = bytes();
    const QImage icon = window().GetCat()->GetAt(0)->GetIcon();
    editIcon([](catalogue::CPntIconEditDlg& dialog) {
        // The icon pixel (20, 20) is converted to a position in the scrolled and zoomed view. The
        // 3 extra pixels move the click from the corner of the enlarged pixel to its inside, so
        // rounding cannot hit a neighbour. The stroke matters: without it, Cancel would have
        // nothing to discard.
        QTest::mouseClick(dialog.GetPaintCtrl()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dialog.GetPaintCtrl()->LPtoDP(dialog.GetPaintCtrl()->IPtoLP(QPoint(20, 20))) + QPoint(3, 3));
        dialog.reject();
    });
    EXPECT_EQ(window().GetCat()->GetAt(0)->GetIcon(), icon);
    // Compares the whole file byte for byte, so a needless save that altered anything in it would
    // be noticed too.
    EXPECT_EQ(bytes(), before);
}

TEST_F(IconEditing, OkAfterAStrokeSavesTheIconWithItsTransparentPixels)
{
    editIcon([](catalogue::CPntIconEditDlg& dialog) {
        catalogue::CPntCtrl& paint = *dialog.GetPaintCtrl();
        EXPECT_FALSE(paint.GetTransparent()) << "the display stays off while editing";
        // The click below relies on the pen being chosen when the editor opens; it then colours
        // exactly one pixel.
        EXPECT_EQ(paint.GetToolMode(), catalogue::CPntCtrl::ToolPen);
        QTest::mouseClick(paint.viewport(), Qt::LeftButton, Qt::NoModifier,
                          paint.LPtoDP(paint.IPtoLP(QPoint(20, 20))) + QPoint(3, 3));
        // The OK button is found by its object name, "1".
        QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
    });
    const QImage icon = iconOnDisk(path);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixel(20, 20), qRgb(0, 0, 0)) << "the stroke";
    EXPECT_EQ(icon.pixel(21, 20), qRgb(255, 0, 0));
    // The transparent corner covers 0 to 7 in both directions, so (3, 3) lies inside it and (8, 8)
    // is the first opaque pixel on the diagonal.
    EXPECT_LT(qAlpha(icon.pixel(3, 3)), 128) << "transparent corner kept";
    EXPECT_EQ(qAlpha(icon.pixel(8, 8)), 255);
    // The open catalogue and the file have to hold the same icon after the save.
    EXPECT_EQ(window().GetCat()->GetAt(0)->GetIcon(), icon);
}

namespace {

// The host's command target that hands over a text.
struct HostText final : catalogue::HostDataSource {
    // Makes a new object on each call, which then belongs to the caller.
    std::unique_ptr<QMimeData> GetData() override
    {
        auto data = std::make_unique<QMimeData>();
        data->setText("From host");
        return data;
    }
};

} // namespace

TEST_F(CatalogueWindow, HostPasteRequestAsksAboutLocksAndPastesItsData)
{
    openShelf({"A"});
    const auto ask = [this](catalogue::HostDataSource* target) {
        catalogue::CCmdUI request(ID_CAT_PASTE, nullptr);
        // The index carries the request in and the answer out: kHostRequest marks the call as
        // coming from the host, and afterwards the field holds 1 if changes are accepted or 0 if
        // locked. A null target only asks, while a target supplies the data to paste.
        request.m_nIndex = catalogue::CCmdUI::kHostRequest;
        request.m_pHostTarget = target;
        // The request counts as handled even when the catalogue is locked; the refusal is only
        // seen in the index.
        EXPECT_TRUE(bar->OnCmdMsg(ID_CAT_PASTE, &request));
        return request.m_nIndex;
    };
    EXPECT_EQ(ask(nullptr), 1) << "takes changes";
    HostText text;
    ask(&text);
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"A", "From host"}));
    ASSERT_TRUE(bar->LockTemp(0));
    EXPECT_EQ(ask(nullptr), 0) << "locked";
}
