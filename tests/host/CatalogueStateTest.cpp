// The catalogue control's saved state and its catalogue files in the real host, with the
// real property bag: a state that does not read is kept and told once, long catalogue
// paths read back, a damaged list of open catalogues is told once, icons of any size and
// bitmaps of any compression, files saved in many sessions, and saves through the
// platform's flushed temporary files.

#include "CatalogueHostEnvironment.h"

#include "CCatalogue.h"
#include "IJQCatalogue.h"
#include "OpenCatalogueNames.h"
#include "UserAnswers.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageWriter>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

using namespace td;
using namespace td::testing;

namespace {

std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A 24-bit bitmap file of 8 by 8 pixels whose compression field holds the value.
QByteArray bitmapWithCompression(uint32_t compression)
{
    QImage image(8, 8, QImage::Format_RGB888);
    image.fill(qRgb(0, 128, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    for (int i = 0; i < 4; ++i)
        bytes[14 + 16 + i] = char(compression >> (8 * i));
    return bytes;
}

// An icon file of one picture stored as PNG, side pixels square (an icon file's PNG entry
// may be of any size).
QByteArray iconWithPicture(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 30, 30, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QByteArray icon;
    const auto u16 = [&icon](int value) { icon.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF)); };
    const auto u32 = [&](uint32_t value) {
        u16(int(value & 0xFFFF));
        u16(int(value >> 16));
    };
    u16(0);
    u16(1);
    u16(1);
    icon.append(char(0)).append(char(0)).append(char(0)).append(char(0));  // 256 and more, no palette
    u16(1);
    u16(32);
    u32(uint32_t(png.size()));
    u32(22);
    return icon + png;
}

} // namespace

class CatalogueStateTest : public CatalogueHostEnvironment {
protected:
    std::filesystem::path stateFile() const { return m_dir / "component_host" / "objshelf_addin.JQCatalogue.state"; }

    // Writes the catalogues Pumps and Valves, opens both and closes the host, so that its
    // state holds them; their paths.
    std::pair<std::string, std::string> saveStateWithPumpsAndValves()
    {
        const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
        const std::string valves = write(libraries() / "Valves.cat", {"Valve"});
        start();
        control->Open(Utf8ToWide(pumps));
        control->Open(Utf8ToWide(valves));
        close();
        return {pumps, valves};
    }

    // A catalogue file with items of these labels, each with a 32 by 32 icon.
    std::string write(const std::filesystem::path& path, const std::vector<std::string>& labels) const
    {
        catalogue::CCatalogue shelf;
        for (const std::string& label : labels) {
            auto item = std::make_unique<catalogue::CCatalogueOb>();
            item->SetLabel(label);
            QImage icon(32, 32, QImage::Format_ARGB32);
            icon.fill(qRgba(int(label.size()) * 20, 90, 160, 255));
            item->SetIcon(icon);
            shelf.InsertAt(shelf.GetSize(), std::move(item));
        }
        std::filesystem::create_directories(path.parent_path());
        QFile file(QString::fromStdString(path.string()));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        shelf.Store(file, true);
        return path.string();
    }

    // Starts the host with the catalogue control and draws it once; what comes up on the way
    // is answered by answers.
    void start(UserAnswers& answers)
    {
        answers.run([&] {
            startHost();
            m_window->resize(400, 500);
            m_window->show();
            m_window->activateWindow();
            // A message of the first drawing may take the activation for a moment.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
            control = hostedObject<IJQCatalogue>(IID_IJQCatalogue);
            ASSERT_TRUE(control);
            controlWindow()->repaint();
            QApplication::processEvents();
        });
    }
    void start()
    {
        UserAnswers answers;
        start(answers);
        EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('|').toStdString();
    }
    void close(UserAnswers& answers)
    {
        answers.run([&] { m_window->close(); });
        control.Reset();
        m_window.reset();
    }
    void close()
    {
        UserAnswers answers;
        close(answers);
        EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('|').toStdString();
    }

    QWidget* controlWindow() const { return m_window->Controls()->widget(0); }
    QWidget* catalogueWindow() const { return controlWindow()->findChild<QWidget*>("28610"); }
    std::vector<std::string> collection() { return OpenCatalogueNames(*control.Get()); }
    // "Change Icon" of the first item from its context menu, choosing file; the texts of
    // the boxes that came up.
    QStringList changeFirstIcon(const QString& file)
    {
        UserAnswers answers;
        answers.file = file;
        answers.popupKeys = {Qt::Key_I, Qt::Key_I};
        answers.run([&] {
            QTest::mouseClick(catalogueWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 19));
            QTest::mouseClick(catalogueWindow(), Qt::RightButton, Qt::NoModifier, QPoint(25, 19));
        });
        return answers.boxes;
    }
    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> all;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    }

    ComPtr<IJQCatalogue> control;
};

TEST_F(CatalogueStateTest, AStateThatDoesNotReadIsKeptAndToldOnce)
{
    const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
    start();
    control->Open(Utf8ToWide(pumps));
    close();
    // Cut before its end line, as a hand edit or a broken copy leaves it.
    std::string state = bytesOf(stateFile());
    ASSERT_TRUE(state.ends_with("End\r\n"));
    state.resize(state.size() - 5);
    writeBytes(stateFile(), state);

    UserAnswers starting;
    start(starting);
    // Without the mend the control answered success, showed an empty list and the host saved
    // that over the file at exit: the open catalogues were lost.
    ASSERT_EQ(starting.boxes.size(), 1) << starting.boxes.join('|').toStdString();
    EXPECT_TRUE(starting.boxes[0].contains(QString::fromStdString(stateFile().string())));
    EXPECT_TRUE(starting.boxes[0].contains("could not be read"));
    EXPECT_TRUE(collection().empty());
    close();
    EXPECT_EQ(bytesOf(stateFile()), state) << "the state that did not read is not saved over";
}

TEST_F(CatalogueStateTest, AQuoteLeftOpenInTheStateIsToldAndTheFileKept)
{
    const auto [pumps, valves] = saveStateWithPumpsAndValves();
    const std::string saved = bytesOf(stateFile());
    const auto edit = [](std::string text, const std::string& line, const std::string& edited) {
        const size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? text : text.replace(at, line.size(), edited);
    };
    std::string none = edit(saved, "NumberOfStrings = 2 ", "NumberOfStrings = 0 ");
    for (const std::string& path : {pumps, valves})
        none = edit(none, "    OpenCatalougeString" + std::string(path == pumps ? "1" : "2") + " = \"" + path + "\"\r\n",
                    "");
    // A quote left open takes in the lines after it: on the count, the catalogues' names;
    // on the colour, the count too, and in a state without catalogues the count alone.
    const std::string edits[] = {
        edit(saved, "NumberOfStrings = 2 ", "NumberOfStrings = \"2"),
        edit(saved, "BackColor = 12615680 ", "BackColor = \"12615680"),
        edit(none, "BackColor = 12615680 ", "BackColor = \"12615680"),
    };
    for (const std::string& state : edits) {
        writeBytes(stateFile(), state);

        UserAnswers starting;
        start(starting);
        // Without the mend the state read as no open catalogues without a word, and that was
        // saved over it at exit: the list of open catalogues was lost.
        ASSERT_EQ(starting.boxes.size(), 1) << state;
        EXPECT_TRUE(starting.boxes[0].contains(QString::fromStdString(stateFile().string())));
        EXPECT_TRUE(starting.boxes[0].contains("could not be read")) << starting.boxes[0].toStdString();
        EXPECT_FALSE(starting.boxes[0].contains("0x8")) << starting.boxes[0].toStdString();
        close();
        EXPECT_EQ(bytesOf(stateFile()), state);
    }
    // Put right by hand, the state opens both catalogues again.
    writeBytes(stateFile(), saved);
    start();
    EXPECT_EQ(collection(), (std::vector<std::string>{pumps, valves}));
    close();
}

// A catalogue path whose closing quote was lost in a hand edit ends with its line (it holds
// a "."), so the state reads and both catalogues open. Without the mend it took in the
// lines after it and the whole state was refused.
TEST_F(CatalogueStateTest, APathLeftOpenByAHandEditEndsWithItsLine)
{
    const auto [pumps, valves] = saveStateWithPumpsAndValves();
    std::string state = bytesOf(stateFile());
    const std::string line = "OpenCatalougeString1 = \"" + pumps + "\"\r\n";
    const size_t at = state.find(line);
    ASSERT_NE(at, std::string::npos) << state;
    state.replace(at, line.size(), "OpenCatalougeString1 = \"" + pumps + "\r\n");
    writeBytes(stateFile(), state);

    UserAnswers starting;
    start(starting);
    EXPECT_TRUE(starting.boxes.isEmpty()) << starting.boxes.join('|').toStdString();
    EXPECT_EQ(collection(), (std::vector<std::string>{pumps, valves}));
    close();
}

TEST_F(CatalogueStateTest, ALongCataloguePathIsSavedOnLinesThatReadBack)
{
    // A path of about 460 characters: its line used to be longer than the reader takes.
    const std::filesystem::path folder = libraries() / std::string(100, 'a') / std::string(100, 'b') /
                                         std::string(100, 'c') / std::string(100 - m_dir.string().size() % 50, 'd');
    const std::string pumps = write(folder / "Pumps.E.cat", {"Pump"});
    ASSERT_GT(pumps.size(), 420u);
    start();
    control->Open(Utf8ToWide(pumps));
    close();
    for (const std::string& line : lines(bytesOf(stateFile()).substr(12)))
        EXPECT_LE(line.size(), 499u) << line;  // the line end's CR counted

    start();
    EXPECT_EQ(collection(), std::vector<std::string>{pumps});
    close();
}

TEST_F(CatalogueStateTest, ACountLargerThanItsNamesIsToldOnceAndEmptyNamesAreDropped)
{
    const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
    start();
    control->Open(Utf8ToWide(pumps));
    close();
    std::string state = bytesOf(stateFile());
    const std::string count = "    NumberOfStrings = 1 \r\n";
    ASSERT_NE(state.find(count), std::string::npos);
    state.replace(state.find(count), count.size(), "    NumberOfStrings = 40 \r\n");
    state.insert(state.size() - 5, "    OpenCatalougeString2 = \"\"\r\n");
    writeBytes(stateFile(), state);

    UserAnswers starting;
    start(starting);
    // Without the mend each missing name showed a modal box of its own; then one box said
    // "Error PropBag->Read", naming no file.
    ASSERT_EQ(starting.boxes.size(), 1);
    EXPECT_EQ(starting.boxes[0].toStdString(),
              "The saved state in " + stateFile().string() + " could not be read in full: 38 of its 40 names of open "
              "catalogues are missing. The catalogues it names that could be read are open.");
    EXPECT_EQ(collection(), std::vector<std::string>{pumps});
    close();
    const std::string saved = bytesOf(stateFile());
    EXPECT_NE(saved.find(count), std::string::npos);
    EXPECT_EQ(saved.find("\"\""), std::string::npos) << "no empty name is saved back";
}

TEST_F(CatalogueStateTest, ATruncatedCatalogueIsNamedAndLeavesTheListSaying)
{
    const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
    const std::string valves = write(libraries() / "Valves.cat", {"Valve", "Gate"});
    start();
    control->Open(Utf8ToWide(pumps));
    control->Open(Utf8ToWide(valves));
    close();
    const std::string whole = bytesOf(valves);
    writeBytes(valves, whole.substr(0, whole.size() / 2));

    UserAnswers starting;
    start(starting);
    ASSERT_EQ(starting.boxes.size(), 1) << starting.boxes.join('|').toStdString();
    EXPECT_TRUE(starting.boxes[0].contains(QString::fromStdString(valves))) << starting.boxes[0].toStdString();
    EXPECT_TRUE(starting.boxes[0].contains("removed from the list of open catalogues"));
    EXPECT_EQ(collection(), std::vector<std::string>{pumps});
    close();
}

TEST_F(CatalogueStateTest, F1InTheIconEditorAsksTheHelpToolForTheControl)
{
    const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
    start();
    control->Open(Utf8ToWide(pumps));
    takeRequests();
    bool editing = false;
    std::vector<HelpRequest> requests;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (editing || !modal || !modal->inherits("td::catalogue::CPntIconEditDlg"))
            return;
        editing = true;
        modal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && modal->isAncestorOf(focus));
        QTest::keyClick(focus ? focus : modal, Qt::Key_F1);
        requests = takeRequests();
        static_cast<QDialog*>(modal)->reject();
    });
    poll.start();
    // "Edit Icon" of the first item from its context menu.
    UserAnswers answers;
    answers.popupKeys = {Qt::Key_I, Qt::Key_E};
    answers.run([&] {
        QTest::mouseClick(catalogueWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 19));
        QTest::mouseClick(catalogueWindow(), Qt::RightButton, Qt::NoModifier, QPoint(25, 19));
    });
    ASSERT_TRUE(editing);
    // F1 did nothing in the icon editor.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().file, "help.chm");
    EXPECT_EQ(requests.front().context, 410000);
    close();
}

TEST_F(CatalogueStateTest, ChangeIconScalesAnIconFileToTheIconSize)
{
    const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
    const auto icon = m_dir / "large.ico";
    writeBytes(icon, iconWithPicture(1000).toStdString());
    start();
    control->Open(Utf8ToWide(pumps));
    EXPECT_TRUE(changeFirstIcon(QString::fromStdString(icon.string())).isEmpty());
    close();
    // Kept at its full size, the picture made the catalogue megabytes large.
    EXPECT_LT(std::filesystem::file_size(pumps), 64u * 1024);
    catalogue::CCatalogue reread;
    ASSERT_EQ(reread.Open(QString::fromStdString(pumps)), 0);
    const QImage read = reread.GetAt(0)->GetIcon();
    EXPECT_EQ(read.size(), QSize(32, 32));
    EXPECT_EQ(read.pixel(16, 16), qRgb(200, 30, 30));
}

TEST_F(CatalogueStateTest, ChangeIconRefusesABitmapOfAnUnknownCompression)
{
    const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
    const auto bitmap = m_dir / "odd.bmp";
    writeBytes(bitmap, bitmapWithCompression(9).toStdString());
    start();
    control->Open(Utf8ToWide(pumps));
    const std::string before = bytesOf(pumps);
    // Without the mend nothing was set and the change counted as done.
    const QStringList boxes = changeFirstIcon(QString::fromStdString(bitmap.string()));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QString::fromStdString(bitmap.string())));
    EXPECT_TRUE(boxes[0].contains("compression (number 9) is not known")) << boxes[0].toStdString();
    EXPECT_EQ(bytesOf(pumps), before);
    close();
}

TEST_F(CatalogueStateTest, ACatalogueSavedInManyShortSessionsDoesNotGrowWithoutEnd)
{
    std::vector<std::string> labels;
    for (int i = 0; i < 5; ++i)
        labels.push_back("Item " + std::to_string(i));
    const std::string pumps = write(libraries() / "Pumps.cat", labels);
    const std::string valves = write(libraries() / "Valves.cat", {"Valve"});
    const auto compact = std::filesystem::file_size(pumps);
    start();
    control->Open(Utf8ToWide(valves));
    // Each session opens the catalogue, changes its icon twice and closes it: fewer saves
    // than the count that rewrites a file, so only the unused part can bound it.
    for (int session = 0; session < 40; ++session) {
        control->Open(Utf8ToWide(pumps));
        ASSERT_EQ(control->SetIcon(Utf8ToWide(pumps)), S_OK);
        ASSERT_EQ(control->SetIcon(Utf8ToWide(valves)), S_OK);
        ASSERT_EQ(control->Close(), S_OK);
    }
    close();
    EXPECT_LT(std::filesystem::file_size(pumps), 2 * compact + 8192) << compact;
}

TEST_F(CatalogueStateTest, StatesAndFullWritesGoThroughTheFlushedTemporaryFiles)
{
    const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
    // What saves killed before their rename left, a while ago.
    std::filesystem::create_directories(stateFile().parent_path());
    const auto leftState = std::filesystem::path(stateFile().string() + ".tmpAb12Cd");
    const auto leftCatalogue = std::filesystem::path(pumps + ".tmpEf34Gh");
    for (const auto& left : {leftState, leftCatalogue}) {
        writeBytes(left, "half");
        std::filesystem::last_write_time(left, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    }
    start();
    control->Open(Utf8ToWide(pumps));
    // The eleventh save in a row writes the whole file.
    for (int save = 0; save < 11; ++save)
        ASSERT_EQ(control->SetIcon(Utf8ToWide(save % 2 ? pumps : (m_dir / "component_host.ini").string())), S_OK);
    EXPECT_FALSE(std::filesystem::exists(leftCatalogue));
    close();
    EXPECT_FALSE(std::filesystem::exists(leftState));
    start();
    EXPECT_EQ(collection(), std::vector<std::string>{pumps});
    close();
}

TEST_F(CatalogueStateTest, AStateThatCannotBeWrittenSaysWhatTheSystemSaid)
{
    const std::string pumps = write(libraries() / "Pumps.cat", {"Pump"});
    start();
    // The state file may not grow, as on a full disk, while the list of open catalogues
    // changes.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    limit.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    control->Open(Utf8ToWide(pumps));
    QApplication::processEvents();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    UserAnswers closing;
    close(closing);
    ASSERT_EQ(closing.boxes.size(), 1) << closing.boxes.join('|').toStdString();
    // The box said "the control could not write its state (error 0x80004005)".
    EXPECT_TRUE(closing.boxes[0].contains(QString::fromStdString(stateFile().string()))) << closing.boxes[0].toStdString();
    EXPECT_TRUE(closing.boxes[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << closing.boxes[0].toStdString();
    EXPECT_FALSE(closing.boxes[0].contains("0x8")) << closing.boxes[0].toStdString();
}
