// The catalogue's file dialogs and its icon files. Every dialog keeps the current
// directory as it was (CSaveDirectory).

#include "CCatalogue.h"

#include "CSaveDirectory.h"
#include "CatalogueFile.h"
#include "CatalogueStrings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>

namespace td::catalogue {

namespace {

constexpr const char* kCatalogueFilter = "Catalogue Files (*.cat)";
// The icons of programs and libraries are not read here; such files give no icon.
constexpr const char* kIconFilter = "Icon Files (*.ico *.exe *.dll *.bmp)";

// The file chosen in Qt's own file dialog, started in folder (Qt's dialogs would start
// where the last one was left) with name offered; empty when cancelled.
QString chooseFile(QFileDialog::AcceptMode mode, const QStringList& filters, const QString& folder,
                   const QString& name = {})
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(filters);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(CatalogueString(IDS_CATALOGUE_EXTENSION));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!name.isEmpty())
        dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

int CCatalogue::Open()
{
    const CSaveDirectory keep;
    const QString path = chooseFile(QFileDialog::AcceptOpen, {kCatalogueFilter, CatalogueString(IDS_ALL_FILES_FILTER)},
                                    QDir::currentPath());
    return path.isEmpty() ? -1 : Open(path);
}

QString CCatalogue::folderOfCatalogue() const
{
    return m_path.isEmpty() ? QDir::currentPath() : QFileInfo(m_path).absolutePath();
}

int CCatalogue::SaveAs()
{
    const CSaveDirectory keep;
    // Offered where the catalogue lies, under its name; a catalogue without a file in the
    // current directory (the caller's choice) under its title.
    const QString offered = m_path.isEmpty() ? m_title : QFileInfo(m_path).fileName();
    const QString path = chooseFile(QFileDialog::AcceptSave, {kCatalogueFilter}, folderOfCatalogue(), offered);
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
    const QString path = chooseFile(QFileDialog::AcceptOpen, {kIconFilter, CatalogueString(IDS_ALL_FILES_FILTER)},
                                    folderOfCatalogue());
    return path.isEmpty() ? -1 : changeIconFrom(path, index, size);
}

int CCatalogue::changeIconFrom(const QString& path, int index, int size)
{
    if (index < 0 || index >= GetSize())
        return -1;
    // The reason a file gives no icon is told here, once: the caller only hears -1.
    QString reason;
    if (SetItemIconFromFile(path, size, *m_items[size_t(index)], &reason))
        return 0;
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                         QStringLiteral("The icon cannot be taken from %1: %2.").arg(QDir::toNativeSeparators(path), reason));
    return -1;
}

bool CCatalogue::SetItemIconFromFile(const QString& path, int size, CCatalogueOb& item, QString* reason)
{
    const auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (size <= 0)
        return refuse(QStringLiteral("no icon size is set"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    if (file.peek(2) == "BM") {
        CDib bitmap;
        COLORREF transparent = 0;
        if (!bitmap.Read(file, &transparent, 0))
            return refuse(QString::fromStdString(bitmap.GetReadError()));
        if (!item.SetIcon(bitmap, nullptr, size))
            return refuse(QStringLiteral("its compressed pixels cannot be shown"));
        return true;
    }
    file.close();
    const QImage icon = iconAtSize(path, size);
    if (icon.isNull())
        return refuse(QStringLiteral("it is neither an icon file nor a bitmap"));
    item.SetIcon(icon);
    return true;
}

// The file's icon at size by size pixels, as a bitmap becomes one: its image of that size
// when it has one, else the smallest larger one stretched smoothly (or, without one, the
// largest centred). An icon file may hold a picture of any size; kept whole it would make
// the catalogue as large.
QImage CCatalogue::iconAtSize(const QString& path, int size)
{
    QImageReader reader(path);
    if (reader.format() != "ico")
        return {};
    int chosen = -1;
    QSize chosenSize;
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize candidate = reader.size();
        const bool fits = candidate.width() >= size && candidate.height() >= size;
        const bool chosenFits = chosenSize.width() >= size && chosenSize.height() >= size;
        const auto area = [](QSize s) { return qint64(s.width()) * s.height(); };
        if (chosen < 0 || (fits && (!chosenFits || area(candidate) < area(chosenSize)))
            || (!fits && !chosenFits && area(candidate) > area(chosenSize))) {
            chosen = i;
            chosenSize = candidate;
        }
    }
    QImageReader picked(path, "ico");
    if (chosen > 0 && !picked.jumpToImage(chosen))
        return {};
    QImage icon = picked.read();
    if (icon.isNull())
        return {};
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    if (icon.width() > size || icon.height() > size)
        return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage centred(size, size, QImage::Format_ARGB32);
    centred.fill(Qt::transparent);
    QPainter painter(&centred);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage((size - icon.width()) / 2, (size - icon.height()) / 2, icon);
    painter.end();
    return centred;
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
