/*
 * Builds the About page: a list of protocols with their driver images and versions, followed by
 * lines about the library. All data is fetched once in the constructor, and the form decides which
 * lines remain and which control numbers they carry. The setters then let a driver adjust the
 * finished page. The platform line may be deleted on the way, so code that touches it must allow
 * for its absence.
 */
#include "CLdVersionsDlg.h"

#include "LdLibrary.h"
#include "LdProtocolTable.h"
#include "platform/VersionLibrary.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// The framework's driver platform; the library's version record carries the same number.
constexpr int kDriverPlatform = 2;
// In pixels. The constructor gives each of the three columns (380 - 20) / 3 = 120 and leaves 20
// over.
constexpr int kListWidth = 380;

QLabel* newStatic(int controlId, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(controlId));
    return label;
}

// major.minor with two digits, then the build when there is one.
QString imageVersion(int version)
{
    // Each part takes one byte and the top byte is ignored: 0x00020503 becomes "2.05.3", and
    // 0x00020500 becomes "2.05" because a build of 0 is left out.
    const unsigned major = (version >> 16) & 0xff, minor = (version >> 8) & 0xff, build = version & 0xff;
    char text[32];
    std::snprintf(text, sizeof text, "%u.%02u", major, minor);
    QString result = QString::fromLatin1(text);
    if (build != 0)
        result += QString::fromLatin1(".%1").arg(build);
    return result;
}

} // namespace

CLdVersionsDlg::CLdVersionsDlg(LdVersionsForm form, int helpContext, QWidget* parent)
    : CLdPropertyPage(QStringLiteral("About"), helpContext, parent)
{
    const std::string library = LdLibraryPath();
    std::string description;
    jq_GetVerStr(library, "FileDescription", description);
    // Starting from zero gives the version line defined numbers even if the call sets nothing.
    std::uint32_t high = 0, low = 0;
    jq_ChkVersion(library, high, low);

    auto* layout = new QVBoxLayout(this);
    auto* list = m_list = new QTreeWidget(this);
    list->setObjectName("1004");
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Protocol"), QStringLiteral("Driver"), QStringLiteral("Version")});
    list->setFixedWidth(kListWidth);
    for (int column = 0; column < 3; ++column)
        list->header()->resizeSection(column, (kListWidth - 20) / 3);

    for (int protocol = 0; protocol < LdGetNoOfProtocolEntries(); ++protocol) {
        char uiName[80], name[80];
        // An entry whose names cannot be had is skipped without a row, so row numbers need not
        // match protocol numbers.
        if (!LdGetProtocolNames(protocol, uiName, sizeof uiName, name, sizeof name))
            continue;
        // Constructing the item with the list as parent already adds the row, so it stays even
        // when the driver lookup below fails.
        auto* row = new QTreeWidgetItem(list, {QString::fromLatin1(uiName)});
        char driver[80];
        int version = 0, driverId = 0;
        // A protocol without a terminal-side image keeps only its name.
        if (!LdGetDriverInfoOf(protocol, driver, sizeof driver, &version, &driverId))
            continue;
        row->setText(1, QString::fromLatin1(driver));
        row->setText(2, imageVersion(version));
    }

    const bool full = form == LdVersionsForm::Full;
    m_note = newStatic(27020, {}, this);
    m_platform = newStatic(27024, QStringLiteral("Driver platform %1").arg(kDriverPlatform), this);
    m_separator = new QFrame(this);
    m_separator->setFrameShape(QFrame::HLine);
    // Hidden from the start; ShowSeparatorInsteadOfPlatformLine makes it visible.
    m_separator->hide();

    layout->addWidget(list);
    layout->addWidget(newStatic(full ? 27018 : 749, QString::fromStdString(description), this));
    layout->addWidget(newStatic(full ? 27019 : 750,
                                QStringLiteral("Version ") +
                                    QString::fromStdString(jq_FmtVersion(high, low, false, true)),
                                this));
    layout->addWidget(m_separator);
    layout->addWidget(m_note);
    layout->addWidget(m_platform);
    layout->addStretch();
    // The short form hides the note but deletes the platform line. The note label therefore
    // remains valid for SetNoteLine, though its text is not seen, and Qt takes the deleted label
    // out of the layout by itself.
    if (!full) {
        m_note->hide();
        delete m_platform.data();
    }
}

void CLdVersionsDlg::SetNoteLine(const QString& text)
{
    m_note->setText(text);
}

void CLdVersionsDlg::ShowSeparatorInsteadOfPlatformLine()
{
    // Safe to repeat after the line is gone, as deleting a null pointer does nothing.
    RemovePlatformLine();
    m_separator->show();
}

void CLdVersionsDlg::RemovePlatformLine()
{
    // Deleted, not hidden: such a page has no platform line at all.
    delete m_platform.data();
}

void CLdVersionsDlg::SetListId(int controlId)
{
    // The number replaces 1004 as the object name, so a lookup by the old name no longer finds the
    // list.
    m_list->setObjectName(QString::number(controlId));
}

void CLdVersionsDlg::SetPlatformLine(const QString& text)
{
    // Does nothing once the line has been removed. This relies on m_platform turning null when its
    // label is deleted, as a QPointer does.
    if (m_platform)
        m_platform->setText(text);
}
