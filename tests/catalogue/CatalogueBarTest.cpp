// The catalogue bar: its layout, its buttons, opening, closing, locks and the undo copy.

#include "CatalogueBarFixture.h"

#include <QHelpEvent>
#include <QMessageBox>
#include <QPainter>
#include <QToolTip>

using namespace td;
using namespace td::catalogue;
using namespace td::test;

// Drives a catalogue bar offscreen and compares its geometry, painted pixels, lock states and the
// files behind it with expected values. Tests write files into the fixture's temporary folder,
// open them through the bar and then address them by button index, which follows the order of
// opening. A call that raises a modal box or dialog blocks until it is answered, so it is handed
// to AnswerModal as a lambda together with the answer.
class CatalogueBar : public CatalogueBarFixture {};

TEST_F(CatalogueBar, ButtonsStackAroundTheActiveCataloguesWindow)
{
    for (const char* name : {"one.cat", "two.cat", "three.cat"})
        ASSERT_TRUE(open(write(name, {"A"})));
    ASSERT_EQ(bar->GetCount(), 3) << "the unsaved new catalogue was dropped";
    ASSERT_TRUE(bar->Activate(1));
    ASSERT_EQ(bar->ButtonHeight(), 18);
    bar->resize(180, 300);
    // Buttons 0 and 1 stack above the window and button 2 sits at the bottom: the top is 2 * 18 =
    // 36, the bottom 300 - 18 = 282, and 282 - 36 leaves a height of 246.
    EXPECT_EQ(bar->WindowRect(), QRect(0, 36, 180, 246));
    EXPECT_EQ(window().geometry(), QRect(0, 36, 180, 246));
    struct Case {
        int y;
        int index;
    };
    // The cases take the first and last pixel of each strip, so an edge that is off by one shows.
    // Points over the window (36 to 281) and below the bar (300) give -1.
    for (const Case c : {Case{0, 0}, Case{17, 0}, Case{18, 1}, Case{35, 1}, Case{36, -1}, Case{281, -1}, Case{282, 2},
                         Case{299, 2}, Case{300, -1}})
        EXPECT_EQ(bar->HitTest(QPoint(5, c.y)), c.index) << "y " << c.y;

    // Three buttons need 54 pixels and the bar has 40, so the window's height stops at 0 instead
    // of going negative. The buttons then simply follow each other, with button 2 at 36 although
    // its lower part is cut off.
    bar->resize(180, 40);
    EXPECT_EQ(bar->WindowRect().height(), 0);
    for (const Case c : {Case{0, 0}, Case{18, 1}, Case{36, 2}})
        EXPECT_EQ(bar->HitTest(QPoint(5, c.y)), c.index) << "low bar, y " << c.y;
}

TEST_F(CatalogueBar, OpeningAnOpenFileActivatesItWithoutASecondButton)
{
    const QString first = write("first.cat", {"A"});
    ASSERT_TRUE(open(first));
    ASSERT_TRUE(open(write("second.cat", {"B"})));
    // The same path again must find button 0 and switch back to it from the second file.
    ASSERT_TRUE(open(first));
    EXPECT_EQ(bar->GetCount(), 2);
    EXPECT_EQ(bar->GetActive(), 0);
    EXPECT_EQ(window().GetCat(), bar->GetCat(0));
    const QString missing = folder.filePath("missing.cat");
    AnswerModal<QMessageBox>([&] { EXPECT_FALSE(open(missing)); }, [](QMessageBox& box) { box.accept(); });
    EXPECT_EQ(bar->GetCount(), 2) << "a failed open leaves the bar as it was";
}

TEST_F(CatalogueBar, ClosingTheOnlyCatalogueLeavesANewOne)
{
    ASSERT_TRUE(open(write("only.cat", {"A"})));
    // Closing the last catalogue puts a new one in its place, so index 0 stays valid. An index
    // without a button, such as 3, is refused.
    ASSERT_TRUE(bar->Close(0));
    ASSERT_EQ(bar->GetCount(), 1);
    EXPECT_TRUE(bar->IsNew(0));
    EXPECT_EQ(bar->GetCatTitle(0), "New Catalogue");
    EXPECT_FALSE(bar->Close(3));
}

TEST_F(CatalogueBar, LocksFollowTheFileAndTheTemporaryFlag)
{
    const QString path = write("locked.cat", {"A"});
    // The permission is taken away before opening, because the bar derives the permanent lock from
    // the file.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    ASSERT_TRUE(open(path));
    EXPECT_TRUE(bar->IsLockedPerm(0));
    EXPECT_FALSE(bar->LockTemp(0)) << "a read-only catalogue takes no temporary lock";
    EXPECT_FALSE(bar->IsLockedTemp(0));
    // The permanent lock calls return 0 for success, while the temporary ones return true.
    EXPECT_EQ(bar->UnlockPerm(0), 0);
    EXPECT_FALSE(bar->IsLockedPerm(0));
    EXPECT_TRUE(bar->LockTemp(0));
    EXPECT_TRUE(bar->IsLocked(0));
    EXPECT_TRUE(bar->UnlockTemp(0));
    EXPECT_FALSE(bar->IsLocked(0));
    EXPECT_EQ(bar->LockPerm(0), 0);
    EXPECT_FALSE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST_F(CatalogueBar, AnIconOnACatalogueWithoutFileIsNotSaved)
{
    // No file was opened, so index 0 is the new catalogue the bar starts with. The icon is set in
    // memory and the catalogue still counts as new.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    EXPECT_TRUE(bar->SetCatIcon(0, icon));
    EXPECT_FALSE(bar->GetCat(0)->GetIcon().isNull());
    EXPECT_TRUE(bar->IsNew(0));
}

TEST_F(CatalogueBar, ASaveThatFailsTakesTheChangeBack)
{
    const QString path = write("shelf.cat", {"A", "B"});
    ASSERT_TRUE(open(path));
    // The file turns read-only behind the bar's back: the save fails, and so does Save As.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    window().SelectItem(0);
    QString told;
    // One command brings up two modals in turn: the message box, answered by the inner call, and
    // then the file dialog, rejected by the outer one. The outer result tells whether that dialog
    // came up.
    const bool asked = AnswerModal<QFileDialog>(
        [&] {
            AnswerModal<QMessageBox>([&] { bar->SendCommand(ID_CAT_REMOVE); },
                                     [&](QMessageBox& box) {
                                         told = box.text();
                                         box.accept();
                                     });
        },
        [](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(told.contains("read-only")) << told.toStdString() << ": the message says why first";
    EXPECT_TRUE(asked) << "the failed save asks for another file";
    // The removed item must be back in memory as well as still on disk.
    EXPECT_EQ(labels(*bar->GetCat(0)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(window().GetCat(), bar->GetCat(0));
    EXPECT_EQ(labelsOnDisk(path), (std::vector<std::string>{"A", "B"}));
}

TEST_F(CatalogueBar, ALongTitleShowsItsLongestFittingStartWithDots)
{
    ASSERT_TRUE(open(write("a rather long catalogue title.cat", {"A"})));
    bar->resize(100, 300);
    QImage drawn(100, 18, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&drawn);
    bar->PaintButton(painter, QRect(0, 0, 100, 18), 0);
    painter.end();
    // The title's start that fits 60 pixels, drawn centred at 2 from the top on the face.
    QFont font(bar->Attributes().barFontName);
    font.setPointSizeF(8);
    const QFontMetrics metrics(font);
    const QString title = "a rather long catalogue title";
    // The loop stops at the first length that is too wide, so n - 1 characters fit. The whole
    // title must be wider than 60 pixels, or the loop would not end.
    int n = 1;
    while (metrics.horizontalAdvance(title.left(n)) <= 60)
        ++n;
    const QString shown = title.left(n - 1) + "...";
    EXPECT_TRUE(shown.startsWith("a rather")) << shown.toStdString();
    QImage expected(100, 18, QImage::Format_ARGB32_Premultiplied);
    expected.fill(bar->palette().color(QPalette::Button));
    QPainter text(&expected);
    text.setFont(font);
    text.setPen(bar->palette().color(QPalette::ButtonText));
    // drawText takes the baseline, so the ascent is added to the top distance of 2.
    text.drawText((100 - metrics.horizontalAdvance(shown)) / 2, 2 + metrics.ascent(), shown);
    text.end();
    // Between the catalogue's icon and the button's right edge.
    EXPECT_EQ(drawn.copy(17, 1, 82, 16), expected.copy(17, 1, 82, 16));
}

TEST_F(CatalogueBar, LockMarksShowForPermanentAndTemporaryLocks)
{
    const QString locked = write("locked.cat", {"A"});
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    ASSERT_TRUE(open(locked));
    ASSERT_TRUE(open(write("temp.cat", {"A"})));
    ASSERT_TRUE(open(write("free.cat", {"A"})));
    ASSERT_TRUE(bar->LockTemp(1));
    const QImage lock = LoadCatalogueIcon(IDI_CATALOGUE_LOCK, 16);
    // The mark of a permanent lock sits at the right edge, that of a temporary one a pixel
    // further left; an unlocked button has none.
    for (const auto& [index, x] : {std::pair{0, 164}, std::pair{1, 165}, std::pair{2, -1}}) {
        QImage drawn(180, 18, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&drawn);
        bar->PaintButton(painter, QRect(0, 0, 180, 18), index);
        painter.end();
        // One pixel of the mark stands for all of it: for button 0 that is x 164 + 8 = 172 and y 1
        // + 10 = 11. The unlocked button is probed at the same place, where the mark's colour must
        // be absent.
        const bool marked = drawn.pixel(x < 0 ? 164 + 8 : x + 8, 1 + 10) == lock.pixel(8, 10);
        EXPECT_EQ(marked, x >= 0) << "button " << index;
    }
}

TEST_F(CatalogueBar, ThreeCataloguesForAPersonToLookAt)
{
    for (const char* name : {"Pumps.cat", "Valves.cat", "Sensors.cat"})
        ASSERT_TRUE(open(write(name, {"Pump", "Valve", "Motor"})));
    bar->Activate(1);
    // The picture goes to the system's temporary folder, not the fixture's, so it outlives the
    // test.
    top.grab().save(QDir::temp().filePath("catalogue-bar.png"));
}

TEST_F(CatalogueBar, AButtonsToolTipNamesItsFile)
{
    const QString path = write("tipped.cat", {"A"});
    ASSERT_TRUE(open(path));
    // Sending the event directly avoids waiting for the hover delay; the point (5, 5) lies on the
    // first button.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bar, &help);
    EXPECT_EQ(QToolTip::text(), QFileInfo(path).absoluteFilePath());
}
