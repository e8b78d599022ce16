// Catalogue files on disk: the format of a new file, incremental and full saves measured in
// file bytes, the older whole-archive format, damaged files, item order and locks.

#include "CatalogueTestImages.h"
#include "CatalogueTestSupport.h"

#include "CCatalogue.h"
#include "CatalogueFile.h"
#include "CatalogueStrings.h"
#include "Resources.h"
#include "platform/Exceptions.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/resource.h>

namespace td::catalogue {
namespace {

using test::FileBytes;
using test::U32At;

// Checks how catalogues are stored by saving them, reading the raw bytes back and opening them
// again with a second catalogue object. The fixture wraps the blocking Save As dialog and the
// error box of a failed open, so tests see plain return codes, 0 for success and -1 for failure.
// In the current format the header's offset at byte 8 leads to a table, the table to one record
// per item, and the record to four sections; many tests follow or patch that chain. Save takes the
// number of incremental saves allowed before the file is written anew.
class CatalogueFile : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    std::vector<uint8_t> Bytes(const QString& name) const { return test::ReadFileBytes(Path(name)); }

    // Saves through the Save As dialog as a user does, typing the file name.
    int SaveAs(CCatalogue& catalogue, const QString& name)
    {
        // The result is written from inside the lambda, since the call returns only after the
        // dialog has been answered.
        int result = 0;
        const bool shown = test::AnswerModal<QFileDialog>([&] { result = catalogue.SaveAs(); }, [&](QFileDialog& dialog) {
            dialog.selectFile(Path(name));
            // QFileDialog declares accept as protected, while QDialog has it public, hence the
            // cast.
            static_cast<QDialog&>(dialog).accept();
        });
        EXPECT_TRUE(shown);
        return result;
    }

    // Opens the file; an error box that comes up is closed and its text returned in shown.
    int Open(CCatalogue& catalogue, const QString& path, QString* shown = nullptr)
    {
        // A successful open brings up no box, so whether one was answered is not checked here; the
        // result alone decides, and shown then keeps its old value.
        int result = 0;
        test::AnswerModal<QMessageBox>([&] { result = catalogue.Open(path); }, [&](QMessageBox& box) {
            if (shown)
                *shown = box.text();
            box.accept();
        });
        return result;
    }

    static std::unique_ptr<CCatalogueOb> Item(const std::string& label)
    {
        auto item = std::make_unique<CCatalogueOb>();
        item->SetLabel(label);
        return item;
    }

    static std::vector<std::string> Labels(const CCatalogue& catalogue)
    {
        std::vector<std::string> labels;
        for (int i = 0; i < catalogue.GetSize(); ++i)
            labels.push_back(catalogue.GetAt(i)->GetLabel());
        return labels;
    }

    // Each test gets a fixture of its own and so an empty folder, which is deleted with it.
    QTemporaryDir folder;
};

// The property item of a new catalogue: empty label, no images, one entry of one byte 0.
std::vector<uint8_t> NewPropertyItemSections()
{
    // The four sections take 1, 2, 2 and 41 bytes. The last is 2 + 4 + 2 for count, format and
    // name marker, 1 + 25 for the name, 2 + 4 for what precedes the data, and 1 byte of data.
    return FileBytes()
        .Text("")
        .U16(0)
        .U16(0)
        .U16(1).U32(0).U16(1).Text("Catalogue Property Object").U16(1).U32(1).Raw(std::string(1, '\0'))
        .bytes;
}

TEST_F(CatalogueFile, ANewCatalogueSavedHoldsHeaderPropertyItemAndTable)
{
    CCatalogue catalogue;
    EXPECT_EQ(catalogue.GetTitle(), "New Catalogue");
    uint8_t value = 9;
    uint32_t length = 1;
    EXPECT_EQ(catalogue.GetPropertyItem().GetData("Catalogue Property Object", &value, length), 0);
    EXPECT_EQ(value, 0);
    // Save needs a path from an earlier SaveAs or Open; without one it returns -1 and asks
    // nothing.
    EXPECT_EQ(catalogue.Save(10), -1) << "a catalogue without file";

    ASSERT_EQ(SaveAs(catalogue, "shelf.v2.cat"), 0);
    // Only the last suffix is dropped, so the dot inside the name survives.
    EXPECT_EQ(catalogue.GetTitle(), "shelf.v2");
    EXPECT_EQ(catalogue.GetPath(), QFileInfo(Path("shelf.v2.cat")).absoluteFilePath());

    // The header takes 12 bytes, so the sections start at 12, 13, 15 and 17 and end at 17 + 41 =
    // 58. There the record of four offsets begins, and 58 + 16 = 74 is the table: a count of 1 and
    // the record's offset.
    const FileBytes expected = FileBytes()
                                   .Raw("HCAT").U32(0x01000000).U32(74)
                                   .Append(NewPropertyItemSections())
                                   .U32(12).U32(13).U32(15).U32(17)
                                   .U32(1).U32(58);
    EXPECT_EQ(Bytes("shelf.v2.cat"), expected.bytes);
}

TEST_F(CatalogueFile, IncrementalSavesAppendOnlyWhatChanged)
{
    CCatalogue catalogue;
    catalogue.InsertAt(0, Item("Pump"));
    catalogue.InsertAt(1, Item("Valve"));
    ASSERT_EQ(SaveAs(catalogue, "parts.cat"), 0);
    const std::vector<uint8_t> first = Bytes("parts.cat");

    // Nothing changed: only a new table of N + 1 numbers (N = 3, the property item counted).
    ASSERT_EQ(catalogue.Save(10), 0);
    const std::vector<uint8_t> second = Bytes("parts.cat");
    ASSERT_EQ(second.size(), first.size() + 4 * 4);
    // The new table lies where the file used to end, and the header now points to it.
    EXPECT_EQ(U32At(second, 8), first.size());
    // The comparison starts after the 12 header bytes, because the table offset at byte 8 is
    // rewritten in place.
    EXPECT_TRUE(std::equal(first.begin() + 12, first.end(), second.begin() + 12)) << "old bytes stay";
    const uint32_t table = U32At(second, 8);
    EXPECT_EQ(U32At(second, table), 3u);
    // The count fills the table's first four bytes, so the first item's record offset is at 4 and
    // the second's at 8.
    const uint32_t oldRecord = U32At(second, table + 4);

    // A renamed item: its label section (length byte and 5 characters), one record header and the table.
    catalogue.GetAt(0)->SetLabel("Pump2");
    ASSERT_EQ(catalogue.Save(10), 0);
    const std::vector<uint8_t> third = Bytes("parts.cat");
    // The last 16 bytes are the table's count and three offsets; the 16 before them are the
    // record's four offsets.
    ASSERT_EQ(third.size(), second.size() + 6 + 16 + 16);
    const uint32_t newTable = U32At(third, 8);
    const uint32_t newRecord = U32At(third, newTable + 4);
    // The label section is written first, at the old end of the file, and the record follows its 6
    // bytes.
    EXPECT_EQ(newRecord, second.size() + 6);
    EXPECT_EQ(U32At(third, newRecord), second.size()) << "the label section";
    // The three sections that did not change are not written again: the new record refers to the
    // old places.
    for (const uint32_t field : {4u, 8u, 12u})
        EXPECT_EQ(U32At(third, newRecord + field), U32At(second, oldRecord + field)) << field;
    EXPECT_EQ(U32At(third, newTable + 8), U32At(second, table + 8)) << "the other item keeps its record";

    // A fresh object reads through the new table, which proves that the mix of old and appended
    // parts is a whole catalogue.
    CCatalogue reopened;
    ASSERT_EQ(Open(reopened, Path("parts.cat")), 0);
    EXPECT_EQ(Labels(reopened), (std::vector<std::string>{"Pump2", "Valve"}));
}

TEST_F(CatalogueFile, TheEleventhSaveAndSaveAsRewriteWithoutDeadSpace)
{
    CCatalogue catalogue;
    catalogue.InsertAt(0, Item("Pump"));
    ASSERT_EQ(SaveAs(catalogue, "parts.cat"), 0);
    const std::vector<uint8_t> compact = Bytes("parts.cat");
    for (int save = 1; save <= 10; ++save) {
        ASSERT_EQ(catalogue.Save(10), 0);
        // With one item and the property item the table is a count and two offsets, 12 bytes.
        // Nothing else changed, so each save grows the file by just that.
        EXPECT_EQ(Bytes("parts.cat").size(), compact.size() + size_t(save) * 12) << save;
    }
    // Ten incremental saves have used up the limit, so this one writes the file anew. The
    // superseded tables vanish, the bytes equal the first save's, and the count starts again at 0.
    ASSERT_EQ(catalogue.Save(10), 0);
    EXPECT_EQ(Bytes("parts.cat"), compact);
    EXPECT_EQ(catalogue.GetIncrementalSaves(), 0);

    // This leaves a superseded table in parts.cat, so that the copy shows SaveAs does not carry it
    // over.
    ASSERT_EQ(catalogue.Save(10), 0);
    ASSERT_EQ(SaveAs(catalogue, "copy.cat"), 0);
    EXPECT_EQ(Bytes("copy.cat"), compact);
    EXPECT_EQ(catalogue.GetTitle(), "copy");
}

// A full write that fails on the way (here the file size limit, as a full disk) leaves the
// old catalogue byte for byte and no temporary file behind; the next save writes it all.
TEST_F(CatalogueFile, AFullWriteThatFailsLeavesTheOldFile)
{
    CCatalogue catalogue;
    catalogue.InsertAt(0, Item("Pump"));
    // The payload of 64 KiB is four times the size limit set below, so a full write must run into
    // it.
    const std::vector<uint8_t> payload(64 * 1024, 0x5A);
    catalogue.GetAt(0)->SetData("Pump data", payload.data(), uint32_t(payload.size()));
    ASSERT_EQ(SaveAs(catalogue, "parts.cat"), 0);
    const std::vector<uint8_t> before = Bytes("parts.cat");

    catalogue.GetAt(0)->SetLabel("Pump renamed");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the code under test can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; the hard one stays, so the old value can be restored without
    // privileges.
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // With no incremental saves allowed, the whole file is written again, payload included.
    EXPECT_THROW(catalogue.Save(0), FileException);
    // Limit and handler belong to the whole process, so they are put back before anything else is
    // written.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(Bytes("parts.cat"), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"parts.cat"});

    // The failed save must not have marked the item as stored, or this one would leave out the new
    // label.
    ASSERT_EQ(catalogue.Save(10), 0);
    CCatalogue reopened;
    ASSERT_EQ(Open(reopened, Path("parts.cat")), 0);
    ASSERT_EQ(reopened.GetSize(), 1);
    EXPECT_EQ(reopened.GetAt(0)->GetLabel(), "Pump renamed");
    EXPECT_EQ(reopened.GetAt(0)->GetDataBytes(0), payload);
}

// A disk that fills up may fail only when the file is flushed to it; a FIFO fails there
// too, and its reason must be the system's.
TEST_F(CatalogueFile, AFailedFlushToTheDiskSaysWhatTheSystemSaid)
{
    ASSERT_EQ(::mkfifo(Path("parts.cat").toLocal8Bit().constData(), 0600), 0);
    QFile file(Path("parts.cat"));
    // Opening for both reading and writing keeps the call from waiting for another process at the
    // far end, as Linux does with a FIFO opened one way.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    try {
        SyncCatalogue(file);
        // Reached only when nothing was thrown; without it a silent success would pass the test.
        ADD_FAILURE() << "the flush of a FIFO succeeded";
    } catch (const FileException& error) {
        // Qt had seen no failure and said "Unknown error".
        EXPECT_EQ(std::string(error.what()), std::strerror(EINVAL));
        EXPECT_EQ(error.GetPath(), Path("parts.cat").toStdString());
    }
}

TEST_F(CatalogueFile, APermanentlyLockedFileIsNotWritten)
{
    CCatalogue catalogue;
    catalogue.InsertAt(0, Item("Pump"));
    ASSERT_EQ(SaveAs(catalogue, "parts.cat"), 0);
    const std::vector<uint8_t> before = Bytes("parts.cat");
    EXPECT_FALSE(catalogue.IsPermanentlyLocked());
    // The lock is the file's own permission: locking takes the owner's write right away and
    // unlocking gives it back.
    ASSERT_EQ(catalogue.LockPerm(), 0);
    EXPECT_TRUE(catalogue.IsPermanentlyLocked());
    EXPECT_FALSE(QFile::permissions(Path("parts.cat")) & QFileDevice::WriteOwner);

    catalogue.GetAt(0)->SetLabel("Pump renamed");
    // The change stays in memory. The save is refused with -1 before a byte is written, and the
    // same change goes through once the lock is gone.
    EXPECT_EQ(catalogue.Save(10), -1);
    EXPECT_EQ(Bytes("parts.cat"), before);

    CCatalogue reopened;
    ASSERT_EQ(Open(reopened, Path("parts.cat")), 0);
    // A second object knows of the lock only through the file, so it must read the permission when
    // opening.
    EXPECT_TRUE(reopened.IsPermanentlyLocked());

    ASSERT_EQ(catalogue.UnlockPerm(), 0);
    EXPECT_FALSE(catalogue.IsPermanentlyLocked());
    EXPECT_TRUE(QFile::permissions(Path("parts.cat")) & QFileDevice::WriteOwner);
    EXPECT_EQ(catalogue.Save(10), 0);
}

TEST_F(CatalogueFile, LockingACatalogueWithoutFileSucceedsAndLocks)
{
    CCatalogue catalogue;
    EXPECT_EQ(catalogue.LockPerm(), 0);
    EXPECT_TRUE(catalogue.IsPermanentlyLocked());
    // There is no file to give write permission back to, so unlocking returns -1 and the lock
    // stays set.
    EXPECT_EQ(catalogue.UnlockPerm(), -1);
    EXPECT_TRUE(catalogue.IsPermanentlyLocked());
}

TEST_F(CatalogueFile, TheFixturesAreTheBytesOfTheirHelper)
{
    const QString data = QString(TD_TEST_DATA_DIR) + "/catalogue/";
    // With this variable set the data files are written from the helper first. Without it the run
    // only compares, so a change to the helper shows as a difference.
    if (qEnvironmentVariableIsSet("TD_WRITE_CATALOGUE_FIXTURES")) {
        test::WriteFileBytes(data + "whole-archive.cat", test::WholeArchiveCatalogue());
        test::WriteFileBytes(data + "wrong-version.cat", test::WrongVersionCatalogue());
    }
    EXPECT_EQ(test::ReadFileBytes(data + "whole-archive.cat"), test::WholeArchiveCatalogue());
    EXPECT_EQ(test::ReadFileBytes(data + "wrong-version.cat"), test::WrongVersionCatalogue());
}

TEST_F(CatalogueFile, AWholeArchiveFileOpensAndIsSavedInTheCurrentFormat)
{
    // The test saves over the file, so it works on a copy and leaves the shared data file alone.
    ASSERT_TRUE(QFile::copy(QString(TD_TEST_DATA_DIR) + "/catalogue/whole-archive.cat", Path("old.cat")));
    CCatalogue catalogue;
    ASSERT_EQ(Open(catalogue, Path("old.cat")), 0);
    EXPECT_EQ(catalogue.GetTitle(), "old");
    EXPECT_EQ(Labels(catalogue), (std::vector<std::string>{"Pump", "Valve"}));
    const CCatalogueOb& pump = *catalogue.GetAt(0);
    ASSERT_EQ(pump.GetDataCount(), 1u);
    EXPECT_EQ(pump.GetDataFormat(0), 1u);
    EXPECT_EQ(pump.GetDataBytes(0), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', 0}));

    // The older format has no table to append to, so even a save that allows ten incremental ones
    // must write the file anew, which the changed first four bytes show.
    ASSERT_EQ(catalogue.Save(10), 0);
    const std::vector<uint8_t> saved = Bytes("old.cat");
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 4), "HCAT");
    CCatalogue reopened;
    ASSERT_EQ(Open(reopened, Path("old.cat")), 0);
    EXPECT_EQ(Labels(reopened), (std::vector<std::string>{"Pump", "Valve"}));
    // The entry must come through the change of format byte for byte.
    EXPECT_EQ(reopened.GetAt(0)->GetDataBytes(0), pump.GetDataBytes(0));
    EXPECT_TRUE(reopened.GetPropertyItem().IsPropOb());
}

TEST_F(CatalogueFile, AnotherVersionShowsTheArchiveError)
{
    CCatalogue catalogue;
    QString shown;
    const QString file = QString(TD_TEST_DATA_DIR) + "/catalogue/wrong-version.cat";
    EXPECT_EQ(Open(catalogue, file, &shown), -1);
    // The message names the file it is about.
    EXPECT_EQ(shown, "The catalogue " + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()) +
                         " could not be opened: the file is of an unknown catalogue version.");
    // A failed open leaves the catalogue as it was, here still new and without a name.
    EXPECT_EQ(catalogue.GetTitle(), "New Catalogue");
    EXPECT_EQ(Open(catalogue, Path("missing.cat"), &shown), -1);
}

// The table lists the property item first and a second item with the property entry: the
// first is the property item, the second an ordinary item.
TEST_F(CatalogueFile, ThePropertyItemIsTheFirstItemWithItsEntryWhereverTheTableHasIt)
{
    CCatalogue catalogue;
    const uint8_t mine = 1;
    // The Owner entry marks the genuine property item, so that it can be told from the impostor
    // after reading.
    catalogue.GetPropertyItem().SetData("Owner", &mine, 1);
    catalogue.InsertAt(0, Item("Pump"));
    auto impostor = Item("Impostor");
    const uint8_t zero = 0;
    impostor->SetData("Catalogue Property Object", &zero, 1);
    catalogue.InsertAt(1, std::move(impostor));
    ASSERT_EQ(SaveAs(catalogue, "parts.cat"), 0);

    std::vector<uint8_t> bytes = Bytes("parts.cat");
    const uint32_t table = U32At(bytes, 8);
    // The writer lists the items first and the property item last, so its record offset is the
    // third, at 4 + 2 * 4 = 12.
    const uint32_t pump = U32At(bytes, table + 4), second = U32At(bytes, table + 8), property = U32At(bytes, table + 12);
    const std::vector<uint8_t> reordered = FileBytes().U32(3).U32(property).U32(pump).U32(second).bytes;
    // The reordered table goes to the end and only the header's offset is turned to it. Records
    // and sections keep their places, so their offsets stay right.
    const uint32_t newTable = uint32_t(bytes.size());
    bytes.insert(bytes.end(), reordered.begin(), reordered.end());
    const std::vector<uint8_t> offset = FileBytes().U32(newTable).bytes;
    std::copy(offset.begin(), offset.end(), bytes.begin() + 8);
    ASSERT_TRUE(test::WriteFileBytes(Path("parts.cat"), bytes));

    CCatalogue reopened;
    ASSERT_EQ(Open(reopened, Path("parts.cat")), 0);
    EXPECT_NE(reopened.GetPropertyItem().FindData("Owner"), -1);
    EXPECT_EQ(Labels(reopened), (std::vector<std::string>{"Pump", "Impostor"}));
    // IsPropOb goes by the entry, so it is true for the impostor too; what makes an item the
    // catalogue's property item is being first in the table.
    EXPECT_TRUE(reopened.GetAt(1)->IsPropOb());
}

// Every count and offset is checked against the file: damaged files give -1 and an error.
TEST_F(CatalogueFile, DamagedFilesDoNotOpen)
{
    CCatalogue catalogue;
    catalogue.InsertAt(0, Item("Pump"));
    const uint8_t data[3] = {1, 2, 3};
    catalogue.GetAt(0)->SetData("Pump data", data, 3);
    ASSERT_EQ(SaveAs(catalogue, "good.cat"), 0);
    const std::vector<uint8_t> good = Bytes("good.cat");
    const uint32_t table = U32At(good, 8);
    const uint32_t record = U32At(good, table + 4);
    // The fourth offset of a record leads to the data entries; the first three are the label and
    // the two images.
    const uint32_t dataSection = U32At(good, record + 12);

    struct Damage {
        const char* what;
        size_t at;
        uint32_t value;
    };
    // Each case overwrites one 32-bit number. For the entry size, the steps skip the entry count
    // (2), the format (4), a marker (2), the name with its length byte (1 + 9 = 10) and another
    // marker (2).
    const Damage damages[] = {
        {"a table count of 2^30", table, 1u << 30},
        {"a table offset past the end", 8, uint32_t(good.size() + 100)},
        {"a record offset past the end", table + 4, 0x7FFFFFF0},
        {"a section offset past the end", record + 4, uint32_t(good.size())},
        {"an entry size past the end", dataSection + 2 + 4 + 2 + 10 + 2, 0x40000000},
    };
    // The box said "... could not be opened: a position past the end of the archive" (or
    // "The catalogue file is shorter than its archive."), in the reader's words.
    const QString cutShort = "The catalogue " + QDir::toNativeSeparators(Path("bad.cat")) +
                             " could not be opened: the file ends before the data it refers to; it is damaged or "
                             "was cut short.";
    for (const Damage& damage : damages) {
        // Every case starts from the good bytes, so damages do not add up.
        std::vector<uint8_t> bytes = good;
        const std::vector<uint8_t> value = FileBytes().U32(damage.value).bytes;
        std::copy(value.begin(), value.end(), bytes.begin() + ptrdiff_t(damage.at));
        ASSERT_TRUE(test::WriteFileBytes(Path("bad.cat"), bytes));
        CCatalogue opened;
        QString shown;
        EXPECT_EQ(Open(opened, Path("bad.cat"), &shown), -1) << damage.what;
        EXPECT_EQ(shown.toStdString(), cutShort.toStdString()) << damage.what;
    }
    // The file is cut at every length from 0 to one byte short, so the cut falls once inside each
    // part: header, sections, record and table.
    for (size_t length = 0; length < good.size(); ++length) {
        ASSERT_TRUE(test::WriteFileBytes(Path("bad.cat"), std::vector<uint8_t>(good.begin(), good.begin() + ptrdiff_t(length))));
        CCatalogue opened;
        QString shown;
        EXPECT_EQ(Open(opened, Path("bad.cat"), &shown), -1) << length;
        // Not every length has to bring up a box, but where one does, it must carry the same text.
        // The result of -1 is required in all cases.
        if (!shown.isEmpty()) {
            EXPECT_EQ(shown.toStdString(), cutShort.toStdString()) << length;
        }
    }
    // Without the HCAT start the file is taken as the older format, whose first number is a
    // length. It claims 0x7FFFFFFF bytes in a file of 6.
    const std::vector<uint8_t> inflated = FileBytes().U32(0x7FFFFFFF).U16(2).bytes;
    ASSERT_TRUE(test::WriteFileBytes(Path("bad.cat"), inflated));
    CCatalogue opened;
    QString shown;
    EXPECT_EQ(Open(opened, Path("bad.cat"), &shown), -1) << "a whole-archive length past the end";
    EXPECT_EQ(shown.toStdString(), cutShort.toStdString());
}

TEST_F(CatalogueFile, MoveInsertAndRemoveKeepToTheCatalogue)
{
    struct Case {
        int to;
        int from;
        std::vector<std::string> result;
    };
    // The target counts positions before the item is taken out: moving 0 to 2 puts A before C and
    // gives B, A, C, D, and 4 means the end. A target beyond 4 or a source beyond 3 changes
    // nothing, nor does a negative index.
    const Case cases[] = {
        {0, 3, {"D", "A", "B", "C"}}, {4, 0, {"B", "C", "D", "A"}}, {2, 0, {"B", "A", "C", "D"}},
        {1, 1, {"A", "B", "C", "D"}}, {5, 0, {"A", "B", "C", "D"}}, {-1, 0, {"A", "B", "C", "D"}},
        {0, 4, {"A", "B", "C", "D"}}, {0, -1, {"A", "B", "C", "D"}},
    };
    for (const Case& move : cases) {
        CCatalogue catalogue;
        for (const char* label : {"A", "B", "C", "D"})
            catalogue.InsertAt(catalogue.GetSize(), Item(label));
        catalogue.Move(move.to, move.from);
        EXPECT_EQ(Labels(catalogue), move.result) << move.to << " " << move.from;
    }
    CCatalogue catalogue;
    catalogue.InsertAt(0, Item("A"));
    // With one item the valid places to insert are 0 and 1, so 2 and -1 are ignored.
    catalogue.InsertAt(2, Item("outside"));
    catalogue.InsertAt(-1, Item("outside"));
    // RemoveAt needs an existing item, so index 1, one past the last, is ignored like -1.
    catalogue.RemoveAt(1);
    catalogue.RemoveAt(-1);
    EXPECT_EQ(Labels(catalogue), (std::vector<std::string>{"A"}));
    catalogue.RemoveAt(0);
    EXPECT_EQ(catalogue.GetSize(), 0);
}

// Moved items keep their records: the save after a move writes only the table.
TEST_F(CatalogueFile, AMovedItemKeepsItsRecord)
{
    CCatalogue catalogue;
    catalogue.InsertAt(0, Item("A"));
    catalogue.InsertAt(1, Item("B"));
    ASSERT_EQ(SaveAs(catalogue, "parts.cat"), 0);
    const size_t size = Bytes("parts.cat").size();
    catalogue.Move(0, 1);
    ASSERT_EQ(catalogue.Save(10), 0);
    // 16 bytes are one table: the count and the offsets of two items and the property item.
    EXPECT_EQ(Bytes("parts.cat").size(), size + 16);
    CCatalogue reopened;
    ASSERT_EQ(Open(reopened, Path("parts.cat")), 0);
    EXPECT_EQ(Labels(reopened), (std::vector<std::string>{"B", "A"}));
}

TEST_F(CatalogueFile, ACancelledDialogLeavesTheCurrentDirectoryAsItWas)
{
    const QString before = QDir::currentPath();
    CCatalogue catalogue;
    int result = 0;
    EXPECT_TRUE(test::AnswerModal<QFileDialog>([&] { result = catalogue.Open(); }, [&](QFileDialog& dialog) {
        // The directory is changed while the dialog is open, as browsing in a dialog may do; the
        // catalogue has to set it back after the dialog closes.
        QDir::setCurrent(folder.path());
        dialog.reject();
    }));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(test::AnswerModal<QFileDialog>([&] { result = catalogue.SaveAs(); },
                                               [&](QFileDialog& dialog) { dialog.reject(); }));
    EXPECT_EQ(result, -1);
    // Cancelling must not leave the catalogue with a path, or a later Save would write there.
    EXPECT_TRUE(catalogue.GetPath().isEmpty());
}

TEST_F(CatalogueFile, TheTitleAndTheFileDialogsTextsAreTheStringTables)
{
    CCatalogue catalogue;
    EXPECT_EQ(LoadStringResource(IDS_NEW_CATALOGUE), "New Catalogue");
    EXPECT_EQ(catalogue.GetTitle(), LoadStringResource(IDS_NEW_CATALOGUE));
    QStringList offered;
    EXPECT_TRUE(test::AnswerModal<QFileDialog>([&] { catalogue.Open(); }, [&](QFileDialog& dialog) {
        // Filters and suffix can be read only while the dialog exists, so they are copied out
        // before it is rejected.
        offered = dialog.nameFilters();
        dialog.reject();
    }));
    EXPECT_EQ(LoadStringResource(IDS_ALL_FILES_FILTER), "All Files (*.*)");
    EXPECT_EQ(offered, (QStringList{"Catalogue Files (*.cat)", LoadStringResource(IDS_ALL_FILES_FILTER)}));
    QString extension;
    EXPECT_TRUE(test::AnswerModal<QFileDialog>([&] { catalogue.SaveAs(); }, [&](QFileDialog& dialog) {
        extension = dialog.defaultSuffix();
        dialog.reject();
    }));
    // The extension is held without its dot, the form in which QFileDialog reports its default
    // suffix.
    EXPECT_EQ(LoadStringResource(IDS_CATALOGUE_EXTENSION), "cat");
    EXPECT_EQ(extension, LoadStringResource(IDS_CATALOGUE_EXTENSION));
}

TEST_F(CatalogueFile, CloseAndAssignment)
{
    CCatalogue catalogue;
    catalogue.InsertAt(0, Item("Pump"));
    ASSERT_EQ(SaveAs(catalogue, "parts.cat"), 0);
    CCatalogue copy;
    copy = catalogue;
    EXPECT_EQ(Labels(copy), (std::vector<std::string>{"Pump"}));
    EXPECT_EQ(copy.GetPath(), catalogue.GetPath());
    EXPECT_EQ(copy.GetTitle(), "parts");
    // The source was just saved, yet the copied item counts as changed, so a save of the copy
    // writes it out.
    EXPECT_TRUE(copy.GetAt(0)->IsDirty());
    EXPECT_TRUE(copy.GetPropertyItem().IsPropOb());

    EXPECT_EQ(catalogue.Close(), 0);
    // Close takes the object back to the state of a new catalogue: no items, no path and the
    // default title.
    EXPECT_EQ(catalogue.GetSize(), 0);
    EXPECT_TRUE(catalogue.GetPath().isEmpty());
    EXPECT_EQ(catalogue.GetTitle(), "New Catalogue");
}

} // namespace
} // namespace td::catalogue
