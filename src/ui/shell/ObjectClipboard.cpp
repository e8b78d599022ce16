/*
 * Carries a root object over the system clipboard as a byte stream under one format name held for
 * the whole process. The name must be registered first: until then copying fails and both pastes
 * find nothing. Copying serializes the root before it touches the clipboard; pasting and the type
 * test fetch the bytes through one helper and hand them to the stream reader.
 */
#include "ui/shell/ObjectClipboard.h"

#include "objects/lists/DTextLibraryTable.h"
#include "platform/StringTable.h"
#include "project/ObjectClipboard.h"
#include "ui/shell/WaitCursor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace td {

namespace {

constexpr uint32_t kVersion = 451;

QString g_format;

QByteArray clipboardStream()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // No clipboard data, an unregistered name and a foreign format all end as an empty array, so
    // callers need one test only.
    return data && !g_format.isEmpty() && data->hasFormat(g_format) ? data->data(g_format) : QByteArray();
}

} // namespace

void RegisterObjectClipboardFormat(const std::string& productVersion, const std::string& fileVersion)
{
    g_format = QString::fromStdString(productVersion + LoadResString(kVersion) + " " + fileVersion);
}

QString GetObjectClipboardFormat()
{
    return g_format;
}

bool ClipboardHasObjectsOfType(int32_t typeId)
{
    const QByteArray bytes = clipboardStream();
    return !bytes.isEmpty() && GetClipboardStreamType(std::string_view(bytes.constData(), size_t(bytes.size()))) == typeId;
}

bool CopyObjectsToClipboard(DBase& root, bool emptyFirst)
{
    if (g_format.isEmpty())
        return false;
    std::string bytes;
    {
        WaitCursor wait;
        if (!WriteClipboardStream(root, bytes))
            return false;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    // Qt replaces the clipboard as a whole: what stays is copied into the new data.
    if (const QMimeData* present = clipboard->mimeData(); present && !emptyFirst) {
        for (const QString& format : present->formats())
            data->setData(format, present->data(format));
    }
    // Set after the copied formats, so the new stream replaces an older one of the same name.
    data->setData(g_format, QByteArray(bytes.data(), qsizetype(bytes.size())));
    // The clipboard takes ownership of data, so it is not deleted here.
    clipboard->setMimeData(data);
    return true;
}

bool CopyTextTableToClipboard(DTextLibraryTable& table, bool emptyFirst)
{
    return CopyObjectsToClipboard(table, emptyFirst);
}

std::unique_ptr<DBase> PasteObjectsFromClipboard(int32_t typeId)
{
    const QByteArray bytes = clipboardStream();
    if (bytes.isEmpty())
        return nullptr;
    WaitCursor wait;
    return ReadClipboardObjects(typeId, std::string_view(bytes.constData(), size_t(bytes.size())));
}

bool PasteObjectsFromClipboard(DBase& root)
{
    const QByteArray bytes = clipboardStream();
    if (bytes.isEmpty())
        return false;
    WaitCursor wait;
    return ReadClipboardObjects(root, std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace td
