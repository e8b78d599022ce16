/*
 * Keeps a user count for each font file path: the first registration loads the file into Qt and
 * the last removal takes it out. The object is the current registrar from its construction until
 * its destructor puts the former one back.
 */
#include "ui/controls/TerminalFontRegistrar.h"

#include "render/CCachedFont.h"
#include "render/CFontCache.h"
#include "render/TerminalFontCaches.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace td {

namespace {

// The glyph cell of the terminal font files is 8 pixels high, the em of their outlines.
constexpr int kCellHeight = 8;

} // namespace

TerminalFontRegistrar::TerminalFontRegistrar() : m_previous(SetFontFileRegistrar(this)) {}

TerminalFontRegistrar::~TerminalFontRegistrar()
{
    // This comes before the former registrar returns, so that fonts leaving the cache are still
    // unregistered here.
    GetFontCache().RemoveAll();
    SetFontFileRegistrar(m_previous);
}

std::vector<std::string> TerminalFontRegistrar::RegisterFontFile(const std::string& path)
{
    Registration& file = m_files[path];
    // A file that Qt cannot read is counted too, with id -1 and no families, and is not tried
    // again until its last user has gone.
    if (file.users++ == 0) {
        file.id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
        if (file.id >= 0) {
            for (const QString& family : QFontDatabase::applicationFontFamilies(file.id))
                file.families.push_back(family.toStdString());
        }
    }
    return file.families;
}

void TerminalFontRegistrar::UnregisterFontFile(const std::string& path)
{
    const auto found = m_files.find(path);
    // An unknown path is ignored. With two users the first call lowers the count to 1 and returns;
    // the second reaches 0 and removes the file.
    if (found == m_files.end() || --found->second.users > 0)
        return;
    if (found->second.id >= 0)
        QFontDatabase::removeApplicationFont(found->second.id);
    m_files.erase(found);
}

QFont GetTerminalQFont(const CCachedFont& font)
{
    QFont qfont(QString::fromStdString(font.GetFaceName()));
    qfont.setPixelSize(kCellHeight);
    // NoFontMerging keeps Qt from taking missing glyphs out of other fonts.
    qfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

} // namespace td
