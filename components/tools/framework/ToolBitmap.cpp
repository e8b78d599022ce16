/*
 * Loads a tool image by resource path: folder "help" and id 204 give ":/help/204".
 */
#include "ToolBitmap.h"

namespace td {

QImage LoadToolBitmap(const char* folder, int id)
{
    return QImage(QStringLiteral(":/%1/%2").arg(QString::fromLatin1(folder)).arg(id));
}

} // namespace td
