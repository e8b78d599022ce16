/*
 * Shows tips from a text file one at a time, reading them in file order and starting over at the
 * end. The constructor builds the widgets and then calls openTipsFile, which chooses the file,
 * restores the read position and fetches the first tip; each press of the next button fetches
 * another through GetNextTipString. The file stays open for the life of the dialog, and its
 * position is the only record of which tip comes next. The destructor saves that position, which a
 * later dialog takes up if neither the path nor the file's time stamp has changed.
 */
#include "ui/shell/CTipDlg.h"

#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <sys/stat.h>

#include <ctime>

namespace td {

namespace {

constexpr char kSection[] = "Tip";
constexpr uint32_t kDidYouKnow = 21020;
constexpr uint32_t kNoTipsFile = 21021;
constexpr uint32_t kTroubleReading = 21022;
constexpr uint32_t kTitle = 30170;
constexpr int kLineBytes = 1000;

std::filesystem::path programFolder()
{
    const CKDWinApp* app = GetApp();
    return app ? app->GetProgramFile().parent_path() : ProgramDirectory();
}

void showTroubleReading()
{
    GetUserPrompt().ShowMessage(LoadResString(kTroubleReading), {}, UserPrompt::Icon::Warning);
}

// The file's modification time as ctime writes it, without the trailing line feed.
std::string modificationTime(std::FILE* file)
{
    struct stat status {};
    if (::fstat(fileno(file), &status) != 0)
        return {};
    // ctime_r writes up to 26 bytes, so the buffer must not be smaller than that.
    char text[64] = {};
    ::ctime_r(&status.st_mtime, text);
    std::string stamp = text;
    while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == ' '))
        stamp.pop_back();
    return stamp;
}

bool isSkippedLine(char first)
{
    // Only the first byte counts: an empty line starts with its line feed, a line starting with
    // ';' is passed over, and so is an indented tip.
    return first == ' ' || first == '\t' || first == '\n' || first == '\r' || first == ';';
}

} // namespace

std::filesystem::path CTipDlg::GetTipsFilePath(bool useDefault, bool* changed)
{
    // Outlives the dialogs, so changed compares with the path built by the previous call,
    // whichever dialog made it.
    static std::filesystem::path lastBuilt;
    std::string name = "tips.txt";
    const std::string language = SettingsStore::Instance().GetProfileString("General", "Language_DLL", "EXE");
    // "German.dll" loses its last 4 characters and becomes "German.txt". The length test keeps the
    // unsigned subtraction from wrapping round, and "EXE" stays with tips.txt.
    if (!useDefault && language != "EXE" && language.size() >= 4)
        name = language.substr(0, language.size() - 4) + ".txt";
    const std::filesystem::path path = programFolder() / name;
    if (changed)
        *changed = path != lastBuilt;
    lastBuilt = path;
    return path;
}

CTipDlg::CTipDlg(QWidget* parent)
    : QDialog(parent), m_tipLabel(new QLabel(this)), m_startupBox(new QCheckBox(tr("&Show Tip on StartUp"), this)),
      m_nextButton(new QPushButton(tr("&Next Tip"), this))
{
    setWindowTitle(FromAnsi(LoadResString(kTitle)));
    const SettingsStore& settings = SettingsStore::Instance();
    // The stored value is inverted: 0, also the default when nothing is stored, means that tips
    // are shown.
    m_showAtStartup = settings.GetProfileInt(kSection, "StartUp", 0) == 0;
    m_startupBox->setChecked(m_showAtStartup);

    auto* header = new QWidget(this);
    header->setAutoFillBackground(true);
    QPalette white = header->palette();
    white.setColor(QPalette::Window, Qt::white);
    header->setPalette(white);
    auto* headerLayout = new QHBoxLayout(header);
    auto* bulb = new QLabel(header);
    bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    headerLayout->addWidget(bulb);
    headerLayout->addWidget(new QLabel(FromAnsi(LoadResString(kDidYouKnow)), header), 1);

    m_tipLabel->setWordWrap(true);
    m_tipLabel->setAutoFillBackground(true);
    m_tipLabel->setPalette(white);
    m_tipLabel->setMinimumSize(360, 80);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &CTipDlg::accept);
    connect(m_nextButton, &QPushButton::clicked, this, &CTipDlg::OnNextTip);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startupBox, 1);
    buttons->addWidget(m_nextButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(m_tipLabel, 1);
    layout->addLayout(buttons);

    // Must come before the next two lines, which read the m_file, m_hasTips and m_tip it sets.
    openTipsFile();
    m_nextButton->setEnabled(m_file != nullptr && m_hasTips);
    m_tipLabel->setText(GetTipText());
}

CTipDlg::~CTipDlg()
{
    // Without a file there is no position to save, and the stored one stays as it is.
    if (!m_file)
        return;
    // The position lies just after the last line read, so reading resumes with the line that
    // follows the tip last shown.
    SettingsStore::Instance().WriteProfileInt(kSection, "FilePos", static_cast<int32_t>(std::ftell(m_file)));
    std::fclose(m_file);
}

void CTipDlg::openTipsFile()
{
    SettingsStore& settings = SettingsStore::Instance();
    long position = settings.GetProfileInt(kSection, "FilePos", 0);
    bool changed = false;
    std::filesystem::path path = GetTipsFilePath(false, &changed);
    if (changed)
        position = 0;
    m_file = std::fopen(path.c_str(), "r");
    if (!m_file) {
        // The language's own file may be missing; tips.txt is the second choice.
        path = GetTipsFilePath(true);
        m_file = std::fopen(path.c_str(), "r");
    }
    if (!m_file) {
        // The message takes the place of a tip, and the null m_file keeps the next button
        // disabled.
        m_tip = LoadResString(kNoTipsFile);
        return;
    }
    const std::string stamp = modificationTime(m_file);
    // In a changed file the old position could fall in the middle of a line, so reading restarts
    // at 0 and the new stamp is stored for the next comparison.
    if (stamp != settings.GetProfileString(kSection, "TimeStamp")) {
        position = 0;
        settings.WriteProfileString(kSection, "TimeStamp", stamp);
    }
    if (position < 0 || std::fseek(m_file, position, SEEK_SET) != 0) {
        showTroubleReading();
        return;
    }
    GetNextTipString();
}

// Needs an open m_file. With the position at the end, the first read fails, the file is rewound
// once and the first tip line is found; a second failure means that there is none.
void CTipDlg::GetNextTipString()
{
    char line[kLineBytes];
    bool wrapped = false;
    for (;;) {
        if (!std::fgets(line, sizeof line, m_file)) {
            // A file without a single tip line ends here instead of going round for ever.
            if (wrapped) {
                m_tip.clear();
                m_hasTips = false;
                return;
            }
            wrapped = true;
            // Besides rewinding, fseek clears the end-of-file mark, so that fgets can read again.
            if (std::fseek(m_file, 0, SEEK_SET) != 0) {
                showTroubleReading();
                m_tip.clear();
                return;
            }
            continue;
        }
        if (isSkippedLine(line[0]))
            continue;
        m_tip = line;
        m_hasTips = true;
        return;
    }
}

void CTipDlg::OnNextTip()
{
    GetNextTipString();
    m_tipLabel->setText(GetTipText());
    // Turns the button off once a full pass has found no tip.
    m_nextButton->setEnabled(m_hasTips);
}

QString CTipDlg::GetTipText() const
{
    QString text = FromAnsi(m_tip);
    // fgets keeps the line ending, and a file with CR LF leaves two characters: "Save often\r\n"
    // is shown as "Save often".
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

void CTipDlg::accept()
{
    QDialog::accept();
    // Only accept writes the choice; leaving with Escape goes through reject and keeps the stored
    // value. A ticked box is stored as 0, matching the constructor.
    SettingsStore::Instance().WriteProfileInt(kSection, "StartUp", m_startupBox->isChecked() ? 0 : 1);
}

} // namespace td
