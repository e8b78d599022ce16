// Catalogue items: data entries, the archive form, the clipboard and the icon, pixel-exact.

#include "CatalogueTestImages.h"
#include "CatalogueTestSupport.h"

#include "CCatalogue.h"
#include "CCatalogueOb.h"
#include "ClipboardFormats.h"
#include "ObjectArchive.h"
#include "platform/BinaryArchive.h"
#include "widgets/DibPainting.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

namespace td::catalogue {
namespace {

// Tests a single catalogue item: its data entries, its archive bytes, what it puts on the
// clipboard and how its icon is built from images, masks and files. Small pictures in flat colours
// are made in code, so the expected result can be given pixel by pixel. In a mask white means
// transparent, and a transparent pixel of the finished icon reads as 0. The last part runs the
// icon dialog against a catalogue with one item and checks that a failed or cancelled choice keeps
// the old icon.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A 24-bit image of the size in one colour.
CDib Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return CDib(image, 24, false);
}

QImage Picture(const CDib& dib)
{
    // MakeBitmap reports the size through its argument, which is not needed here. The conversion
    // gives opaque pixels that compare directly with qRgb values.
    QSize size;
    return dib.MakeBitmap(size).convertToFormat(QImage::Format_RGB32);
}

TEST(CatalogueItem, DataEntriesByName)
{
    CCatalogueOb item;
    const std::vector<uint8_t> first = Bytes("one"), second = Bytes("second");
    item.SetData("Other", first.data(), 3);
    item.SetData("Name", first.data(), 3);
    item.SetData("Name", second.data(), uint32_t(second.size()));
    ASSERT_EQ(item.GetDataCount(), 2u);
    EXPECT_EQ(item.FindData("Name"), 1) << "set again, the entry is the last";
    EXPECT_EQ(item.GetDataBytes(1), second);
    EXPECT_EQ(item.GetDataFormat(1), 0u);

    uint8_t buffer[6] = {};
    // The length goes in as the buffer's size and comes back as the size needed. With 3 the call
    // fails and sets 6, so the same variable serves the second call.
    uint32_t length = 3;
    EXPECT_EQ(item.GetData("Name", buffer, length), -1);
    EXPECT_EQ(length, 6u) << "the size needed";
    EXPECT_EQ(buffer[0], 0) << "nothing copied";
    EXPECT_EQ(item.GetData("Name", buffer, length), 0);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 6), second);
    // A failed lookup leaves the length alone, unlike a buffer that is too small.
    length = 6;
    EXPECT_EQ(item.GetData("name", buffer, length), -1) << "names compare exactly";
    EXPECT_EQ(length, 6u);

    EXPECT_EQ(item.DeleteData("Missing"), -1);
    EXPECT_EQ(item.DeleteData("Other"), 0);
    EXPECT_EQ(item.GetDataCount(), 1u);
    EXPECT_FALSE(item.IsPropOb());
}

TEST(CatalogueItem, CopiedDataOfOneFormatIsKeptTwice)
{
    CCatalogueOb item;
    const uint32_t format = RegisterClipboardFormat("Pump Part");
    // Registering a name twice gives the same number. Registered formats start at 0xC000, above
    // the standard ones such as CF_TEXT.
    EXPECT_EQ(RegisterClipboardFormat("Pump Part"), format);
    EXPECT_GE(format, 0xC000u);
    // CopyGlobalData adds an entry each time, where SetData replaces the one of the same name.
    item.CopyGlobalData(format, Bytes("a"));
    item.CopyGlobalData(format, Bytes("b"));
    item.CopyGlobalData(CF_TEXT, Bytes("t"));
    ASSERT_EQ(item.GetDataCount(), 3u);
    EXPECT_EQ(item.GetDataName(0), "Pump Part");
    EXPECT_EQ(item.GetDataName(1), "Pump Part");
    EXPECT_EQ(item.GetDataName(2), "") << "a standard format has no name";
    EXPECT_EQ(item.GetDataFormat(2), CF_TEXT);
}

// The archive form in order: entries, label, then the colour image introducing the class
// "CDib" and the mask referring back to it; read back, the item counts as changed.
TEST(CatalogueItem, ArchiveFormOrderAndClassRecords)
{
    CCatalogueOb item;
    item.SetLabel("Pump");
    item.SetData("N", Bytes("xy").data(), 2);
    // No mask is given, so the item makes one itself; that is the second CDib in the stream.
    item.SetIcon(Filled(2, 2, qRgb(255, 0, 0)), nullptr, 2);
    QMimeData data;
    item.CacheSelf(data);
    const QByteArray stored = data.data("Catalogue Object");

    // 0xFFFF introduces a class seen for the first time, followed by its schema number, the length
    // of its name (12 and 4 here) and the name. The stream is checked up to the colour image's
    // class record, before any picture data.
    const test::FileBytes head = test::FileBytes()
                                     .U16(0xFFFF).U16(0).U16(12).Raw("CCatalogueOb")
                                     .U16(1).U32(0).U16(1).Text("N").U16(1).U32(2).Raw("xy")
                                     .Text("Pump")
                                     .U16(0xFFFF).U16(0).U16(4).Raw("CDib");
    ASSERT_GT(size_t(stored.size()), head.bytes.size());
    EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + qsizetype(head.bytes.size())), head.bytes);
    // The colour image starts with two bytes and a 32-bit length, so the mask's tag comes 2 + 4 +
    // length bytes after the head.
    const uint32_t colourLength = test::U32At(std::vector<uint8_t>(stored.begin(), stored.end()), head.bytes.size() + 2);
    const size_t maskTag = head.bytes.size() + 6 + colourLength;
    // The class is already known, so the mask has just a back reference: 0x8000 with the class's
    // number 3, low byte first.
    EXPECT_EQ(uint8_t(stored[qsizetype(maskTag)]), 0x03) << "class 3: CCatalogueOb 1, the item 2, CDib 3";
    EXPECT_EQ(uint8_t(stored[qsizetype(maskTag + 1)]), 0x80);

    BinaryArchive bytes(stored.toStdString());
    ObjectArchive archive(bytes);
    CCatalogueOb* read = nullptr;
    archive >> read;
    // The archive creates the item and hands over a bare pointer, so the test must own and delete
    // it.
    std::unique_ptr<CCatalogueOb> owned(read);
    EXPECT_EQ(read->GetLabel(), "Pump");
    EXPECT_EQ(read->GetDataBytes(0), Bytes("xy"));
    EXPECT_EQ(read->GetIcon(), item.GetIcon());
    EXPECT_TRUE(read->IsDirty());
    // Nothing may be left over; a remainder would mean that reading and writing disagree about the
    // layout.
    EXPECT_EQ(bytes.GetRemaining(), 0u);
}

TEST(CatalogueItem, CopyingOffersTheItemAndEveryEntry)
{
    CCatalogueOb item;
    // 0xE9 is the letter e with an acute accent in code page 1252, which must arrive as proper
    // Unicode text.
    item.CopyGlobalData(CF_TEXT, {'c', 'a', 'f', 0xE9, 0});
    // The length is given because the text holds a zero byte, at which a plain string constructor
    // would stop.
    const std::string raw("raw\0bytes", 9);
    item.SetData("Pump data", reinterpret_cast<const uint8_t*>(raw.data()), 9);
    // An entry with format 0 and no name has nothing to be offered under, so it must not appear.
    item.CopyGlobalData(0, Bytes("nothing"));
    QMimeData data;
    item.CacheSelf(data);
    // CacheSelf offers the item as a whole and RestoreData its entries, so both are needed for the
    // three formats counted below.
    item.RestoreData(data);
    EXPECT_TRUE(data.hasFormat("Catalogue Object"));
    EXPECT_EQ(data.text(), QString::fromUtf8("caf\xC3\xA9")) << "code page 1252, up to the terminating zero";
    EXPECT_EQ(data.data("Pump data"), QByteArray("raw\0bytes", 9)) << "an entry set by name, under its name";
    EXPECT_EQ(data.formats().size(), 3) << data.formats().join(", ").toStdString();
}

TEST(CatalogueItem, ABitmapEntryIsTheClipboardImage)
{
    CCatalogueOb item;
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    item.CopyGlobalData(CF_DIB, CDib(image, 24, false).MakeCFDIBHandle());
    // This second entry has the bitmap format but no valid content; it must not replace the image
    // before it.
    item.CopyGlobalData(CF_DIB, Bytes("not a bitmap"));
    QMimeData data;
    item.RestoreData(data);
    ASSERT_TRUE(data.hasImage());
    const QImage offered = qvariant_cast<QImage>(data.imageData());
    EXPECT_EQ(offered.size(), QSize(3, 2));
    EXPECT_EQ(offered.pixel(2, 1), qRgb(10, 20, 30));
}

TEST(CatalogueItemIcon, ASmallImageIsCentredWithTheRestTransparent)
{
    CCatalogueOb item;
    item.SetIcon(Filled(16, 16, qRgb(200, 0, 0)), nullptr, 32);
    const QImage icon = item.GetIcon();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // (32 - 16) / 2 = 8 pixels are left free on each side, so the picture covers 8 to 23.
            const bool inside = x >= 8 && x < 24 && y >= 8 && y < 24;
            ASSERT_EQ(icon.pixel(x, y), inside ? qRgb(200, 0, 0) : 0u) << x << "," << y;
        }
    }
    EXPECT_EQ(item.GetColourImage()->GetColorBits(), 24);
    EXPECT_EQ(item.GetMaskImage()->GetColorBits(), 1);
}

TEST(CatalogueItemIcon, AMaskOfTheImagesSizeIsDrawnIntoTheSquare)
{
    QImage mask(4, 4, QImage::Format_Mono);
    // Index 1 is white and so marks the transparent pixels; only the corner (0, 0) gets it.
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);
    mask.setPixel(0, 0, 1);
    const CDib maskImage(mask, 1, false);
    CCatalogueOb item;
    item.SetIcon(Filled(4, 4, qRgb(0, 0, 200)), &maskImage, 8);
    const QImage icon = item.GetIcon();
    // A picture of 4 in a square of 8 starts at (8 - 4) / 2 = 2, so the mask's corner lands on (2,
    // 2) and its opaque neighbour on (3, 2). Point (1, 1) lies outside the picture.
    EXPECT_EQ(icon.pixel(2, 2), 0u) << "the mask's transparent pixel";
    EXPECT_EQ(icon.pixel(3, 2), qRgb(0, 0, 200));
    EXPECT_EQ(icon.pixel(1, 1), 0u);
}

// Larger images are stretched smoothly to the square; without a mask the grey fill on one
// bit is white, so the whole icon is transparent.
TEST(CatalogueItemIcon, ALargeImageIsStretched)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 48; ++y) {
        // The right half is blue, so the seam at 32 of 64 lands at 16 of 32.
        for (int x = 32; x < 64; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    CCatalogueOb item;
    item.SetIcon(CDib(image, 24, false), nullptr, 32);
    const QImage colour = Picture(*item.GetColourImage());
    ASSERT_EQ(colour.size(), QSize(32, 32));
    // The samples keep at least 3 pixels from the seam, since smooth scaling mixes the colours
    // next to it.
    EXPECT_EQ(colour.pixel(4, 2), qRgb(255, 0, 0));
    EXPECT_EQ(colour.pixel(12, 30), qRgb(255, 0, 0));
    EXPECT_EQ(colour.pixel(20, 2), qRgb(0, 0, 255));
    EXPECT_EQ(colour.pixel(28, 30), qRgb(0, 0, 255));
    const QImage mask = Picture(*item.GetMaskImage());
    EXPECT_EQ(mask.size(), QSize(32, 32));
    EXPECT_EQ(mask.pixel(16, 16), qRgb(255, 255, 255));
}

TEST(CatalogueItemIcon, PaintLeavesTheTargetWhereTheMaskIsSet)
{
    CCatalogueOb item;
    item.SetIcon(Filled(16, 16, qRgb(200, 0, 0)), nullptr, 32);
    QImage target(40, 40, QImage::Format_RGB32);
    target.fill(qRgb(0, 255, 0));
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&target);
        item.Paint(painter, QPoint(4, 4), 16);
    }
    // At 16 the 8-pixel square lies at 4 + 4 to 4 + 12.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool icon = x >= 8 && x < 16 && y >= 8 && y < 16;
            ASSERT_EQ(target.pixel(x, y), icon ? qRgb(200, 0, 0) : qRgb(0, 255, 0)) << x << "," << y;
        }
    }
}

TEST(CatalogueItemIcon, AnIconWithAlphaAndNoIcon)
{
    QImage icon(2, 1, QImage::Format_ARGB32);
    // The mask has one bit per pixel, so alpha is cut in the middle: 127 becomes transparent and
    // 128 opaque.
    icon.setPixel(0, 0, qRgba(0, 0, 0, 127));
    icon.setPixel(1, 0, qRgba(10, 20, 30, 128));
    CCatalogueOb item;
    item.SetIcon(icon);
    EXPECT_EQ(item.GetIcon().pixel(0, 0), 0u);
    EXPECT_EQ(item.GetIcon().pixel(1, 0), qRgb(10, 20, 30));

    // A null image takes the icon away, after which Paint must leave the target untouched.
    item.SetIcon(QImage());
    EXPECT_EQ(item.GetColourImage(), nullptr);
    EXPECT_TRUE(item.GetIcon().isNull());
    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    const QImage before = target;
    {
        QPainter painter(&target);
        item.Paint(painter, QPoint(0, 0), 8);
    }
    EXPECT_EQ(target, before);
}

// Runs ChangeIcon on a catalogue whose only item starts with a known icon, so that a lost or kept
// icon can be told apart. A timer answers the dialogs from inside their own event loops.
class CatalogueIconFile : public ::testing::Test {
protected:
    // Chooses the file in the icon dialog (an empty name cancels it); the text of a message
    // box that follows goes to message.
    int ChangeIcon(const QString& file, QString* message = nullptr)
    {
        int result = 0;
        bool shown = false;
        QTimer poll;
        poll.setInterval(5);
        // Two modals may follow each other within one call, the dialog and then an error box, so
        // each tick looks at what is open now.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (message)
                    *message = box->text();
                box->accept();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !shown) {
                shown = true;
                // The folder is noted before a file is selected, because selecting a full path
                // moves the dialog to that file's folder.
                startedIn = dialog->directory().absolutePath();
                if (file.isEmpty()) {
                    dialog->reject();
                    return;
                }
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        poll.start();
        result = catalogue.ChangeIcon(0, 32);
        EXPECT_TRUE(shown);
        return result;
    }

    void SetUp() override
    {
        catalogue.InsertAt(0, std::make_unique<CCatalogueOb>());
        catalogue.GetAt(0)->SetIcon(Filled(16, 16, qRgb(1, 2, 3)), nullptr, 32);
    }

    QTemporaryDir folder;
    CCatalogue catalogue;
    // The folder the last icon dialog started in.
    QString startedIn;
};

TEST_F(CatalogueIconFile, ADamagedBitmapKeepsTheIcon)
{
    const QImage before = catalogue.GetAt(0)->GetIcon();
    const QString damaged = folder.filePath("damaged.bmp");
    // The content starts with the two letters of a bitmap file, so it is the rest that has to be
    // rejected.
    ASSERT_TRUE(test::WriteFileBytes(damaged, Bytes("BM and nothing of a bitmap")));
    QString message;
    EXPECT_EQ(ChangeIcon(damaged, &message), -1);
    // The message must name the file, so the user knows which choice failed.
    EXPECT_TRUE(message.contains("damaged.bmp")) << message.toStdString();
    EXPECT_EQ(catalogue.GetAt(0)->GetIcon(), before);
}

TEST_F(CatalogueIconFile, BitmapsAndIconFilesBecomeTheIcon)
{
    const QString bitmap = folder.filePath("pump.bmp");
    ASSERT_TRUE(test::WriteFileBytes(bitmap, test::BitmapFile(Filled(12, 12, qRgb(0, 128, 255)).MakeCFDIBHandle())));
    EXPECT_EQ(ChangeIcon(bitmap), 0);
    const QImage fromBitmap = catalogue.GetAt(0)->GetIcon();
    ASSERT_EQ(fromBitmap.size(), QSize(32, 32));
    // A picture of 12 is centred from 10 to 21, so (15, 15) shows its colour and the corner is
    // transparent.
    EXPECT_EQ(fromBitmap.pixel(15, 15), qRgb(0, 128, 255));
    EXPECT_EQ(fromBitmap.pixel(0, 0), 0u);

    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    // A single opaque pixel off the diagonal shows both the shift and any swap of x and y.
    picture.setPixel(5, 6, qRgba(250, 100, 0, 255));
    const QString icon = folder.filePath("pump.ico");
    ASSERT_TRUE(QImageWriter(icon, "ico").write(picture));
    EXPECT_EQ(ChangeIcon(icon), 0);
    // A smaller icon is centred at the icon size, as a smaller bitmap is.
    const QImage fromIcon = catalogue.GetAt(0)->GetIcon();
    ASSERT_EQ(fromIcon.size(), QSize(32, 32));
    // The shift is (32 - 16) / 2 = 8, so the pixel is found at (13, 14) and its old place is
    // empty.
    EXPECT_EQ(fromIcon.pixel(5 + 8, 6 + 8), qRgb(250, 100, 0));
    EXPECT_EQ(fromIcon.pixel(5, 6), 0u);
    EXPECT_EQ(fromIcon.pixel(0, 0), 0u);

    EXPECT_EQ(ChangeIcon(QString()), -1) << "cancelled";
    EXPECT_EQ(catalogue.GetAt(0)->GetIcon(), fromIcon);
    EXPECT_TRUE(CCatalogue::ReadIconFromFile(bitmap).isNull()) << "a bitmap holds no icon";
}

TEST_F(CatalogueIconFile, TheIconDialogStartsInTheCataloguesFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("shelves"));
    const QString file = folder.filePath("shelves/pumps.cat");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadWrite));
    catalogue.Store(out, true);
    // The file is closed before it is opened by path, so that buffered bytes have reached it.
    out.close();
    // Opening gives the catalogue its path, from which the dialog takes its folder. ChangeIcon is
    // then cancelled, as only the starting folder matters.
    ASSERT_EQ(catalogue.Open(file), 0);
    EXPECT_EQ(ChangeIcon(QString()), -1);
    // It started in the working folder, wherever the host was started.
    EXPECT_EQ(startedIn.toStdString(), folder.filePath("shelves").toStdString());
}

// A 4 by 4 picture of one bit a pixel whose left half takes index 0 and right half index 1.
QImage TwoColourMono(QRgb colour0, QRgb colour1)
{
    // The picture holds indices, not colours, so the same pattern can be used with different
    // colour tables.
    QImage picture(4, 4, QImage::Format_Mono);
    picture.setColorTable({colour0, colour1});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, x < 2 ? 0 : 1);
    return picture;
}

TEST_F(CatalogueIconFile, AOneBitBitmapShowsTheColoursOfItsTable)
{
    // Without the mend index 0 was always black and 1 white: the first came out inverted,
    // the second black and white.
    const struct {
        QRgb colour0, colour1;
    } tables[] = {{qRgb(255, 255, 255), qRgb(0, 0, 0)}, {qRgb(255, 0, 0), qRgb(0, 0, 255)}};
    for (const auto& table : tables) {
        const QString bitmap = folder.filePath("mono.bmp");
        // The picture goes through ImageToDib so that its colour table ends up in the file.
        ASSERT_TRUE(test::WriteFileBytes(bitmap, test::BitmapFile(*ImageToDib(TwoColourMono(table.colour0, table.colour1)))));
        ASSERT_EQ(ChangeIcon(bitmap), 0);
        const QImage icon = catalogue.GetAt(0)->GetIcon();
        ASSERT_EQ(icon.size(), QSize(32, 32));
        // Centred: the picture's pixels lie at 14 to 17.
        EXPECT_EQ(icon.pixel(14, 15), table.colour0 | 0xFF000000);
        // x 14 is the picture's first column, with index 0, and x 17 its last, with index 1; 13 is
        // just outside.
        EXPECT_EQ(icon.pixel(17, 15), table.colour1 | 0xFF000000);
        EXPECT_EQ(icon.pixel(13, 15), 0u) << "outside the picture stays transparent";
    }
}

} // namespace
} // namespace td::catalogue
