// The catalogue's file dialogs and its icon files. Every dialog keeps the current
// directory as it was (CSaveDirectory).

#include "CCatalogue.h"

#include "CSaveDirectory.h"
#include "CatalogueFile.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

namespace td::catalogue {

namespace {

constexpr const char* kCatalogueFilter = "Catalogue Files (*.cat)";
constexpr const char* kAllFilesFilter = "All Files (*.*)";
// The icons of programs and libraries are not read here; such files give no icon.
constexpr const char* kIconFilter = "Icon Files (*.ico *.exe *.dll *.bmp)";

// The file chosen in Qt's own file dialog; empty when cancelled.
QString chooseFile(QFileDialog::AcceptMode mode, const QStringList& filters)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(filters);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix("cat");
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

int CCatalogue::Open()
{
    const CSaveDirectory keep;
    const QString path = chooseFile(QFileDialog::AcceptOpen, {kCatalogueFilter, kAllFilesFilter});
    return path.isEmpty() ? -1 : Open(path);
}

int CCatalogue::SaveAs()
{
    const CSaveDirectory keep;
    const QString path = chooseFile(QFileDialog::AcceptSave, {kCatalogueFilter});
    if (path.isEmpty())
        return -1;
    const QString oldPath = m_path;
    m_path = path;
    int result = -1;
    try {
        result = Save(0);
    } catch (...) {
        m_path = oldPath;
        throw;
    }
    if (result != 0) {
        m_path = oldPath;
        return -1;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_title = CatalogueTitle(path);
    return 0;
}

int CCatalogue::ChangeIcon(int index, int size)
{
    if (index < 0 || index >= GetSize())
        return -1;
    const CSaveDirectory keep;
    const QString path = chooseFile(QFileDialog::AcceptOpen, {kIconFilter, kAllFilesFilter});
    return path.isEmpty() ? -1 : changeIconFrom(path, index, size);
}

int CCatalogue::changeIconFrom(const QString& path, int index, int size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray type = file.peek(2);
    CCatalogueOb& item = *m_items[size_t(index)];
    if (type == "BM") {
        CDib bitmap;
        COLORREF transparent = 0;
        if (!bitmap.Read(file, &transparent, 0))
            return -1;
        item.SetIcon(bitmap, nullptr, size);
        return 0;
    }
    file.close();
    const QImage icon = ReadIconFromFile(path);
    if (icon.isNull())
        return -1;
    item.SetIcon(icon);
    return 0;
}

QImage CCatalogue::ReadIconFromFile(const QString& path, uint32_t)
{
    QImageReader reader(path);
    if (reader.format() != "ico")
        return {};
    const QImage icon = reader.read();
    return icon.isNull() ? QImage() : icon.convertToFormat(QImage::Format_ARGB32);
}

} // namespace td::catalogue
