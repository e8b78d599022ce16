#include "JQCCatManager.h"

#include "CJQCatalogue.h"
#include "CSaveDirectory.h"
#include "IJQCatalogue.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

namespace td::objshelf {

namespace {

// Into the host's libraries folder, when the host named one.
void enterLibraries(const CJQCatalogue& owner)
{
    if (!owner.LibrariesDir().isEmpty())
        QDir::setCurrent(owner.LibrariesDir());
}

} // namespace

bool JQCCatManager::New()
{
    const catalogue::CSaveDirectory keep;
    enterLibraries(m_owner);
    if (!CCatPntManager::New())
        return false;
    int saved = -1;
    try {
        saved = GetCat(GetActive())->SaveAs();
    } catch (const std::exception&) {
        saved = -1;
    }
    update();
    if (saved != 0)
        return false;
    m_owner.AddOpenCatalogue(GetCatFileName(GetActive()));
    return true;
}

bool JQCCatManager::Open(const QString* name)
{
    const bool empty = !name || name->isEmpty();
    std::optional<catalogue::CSaveDirectory> keep;
    if (empty) {
        keep.emplace();
        enterLibraries(m_owner);
    }
    const bool opened = CCatPntManager::Open(name);
    const QString used = empty ? GetCatFileName(GetActive()) : *name;
    if (opened)
        m_owner.AddOpenCatalogue(used);
    else
        m_owner.RemoveOpenCatalogue(used);
    return opened;
}

bool JQCCatManager::Close(int index)
{
    const QString path = GetCatFileName(index);
    const bool closed = CCatPntManager::Close(index);
    m_owner.RemoveOpenCatalogue(path);
    return closed;
}

int JQCCatManager::Save(int index)
{
    const QString before = GetCatFileName(IsValidItem(index) ? index : GetActive());
    const int saved = CCatPntManager::Save(index);
    const QString after = GetCatFileName(IsValidItem(index) ? index : GetActive());
    // Told at once, so that the host keeps the new name even if it never closes properly.
    if (saved == 0 && after != before) {
        m_owner.RemoveOpenCatalogue(before);
        m_owner.AddOpenCatalogue(after);
    }
    return saved;
}

void JQCCatManager::SetBackColor(uint32_t colour)
{
    CCatPntManager::SetBackColor(QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
}

uint32_t JQCCatManager::GetBackColor() const
{
    const QColor colour = CCatPntManager::GetBackColor();
    return uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16;
}

bool JQCCatManager::LoadIconFromFile(const QString& path)
{
    const QIcon icon = QFileIconProvider().icon(QFileInfo(path));
    const QImage image = icon.isNull() ? QImage() : icon.pixmap(32, 32).toImage();
    if (image.isNull())
        return false;
    return SetCatIcon(GetActive(), image.convertToFormat(QImage::Format_ARGB32).scaled(32, 32));
}

bool JQCCatManager::SaveOpen()
{
    for (int i = 0; i < GetCount(); ++i) {
        catalogue::CCatalogue& open = *GetCat(i);
        // Every change is saved as it is made: a catalogue whose file holds it all stays as
        // it is, and the eleventh exit does not write it anew.
        if (open.GetPath().isEmpty() || open.IsPermanentlyLocked() || !open.IsModified())
            continue;
        try {
            open.Save(Attributes().maxIncrementalSaves);
        } catch (const std::exception&) {
            // A catalogue whose file cannot be written keeps its file as it is.
        }
    }
    return true;
}

} // namespace td::objshelf
