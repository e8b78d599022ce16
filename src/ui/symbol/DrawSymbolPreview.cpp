/*
 * Finds a symbol's picture by name and paints it into a client area, reduced where it is too
 * large. The widget entry converts the name's code page, moves the painter's origin to the
 * contents' corner and clips there, then calls the name entry. That one looks the picture up and
 * hands it to the picture entry, which does the scaling and painting and can also be called
 * directly with a bitmap in hand.
 */
#include "ui/symbol/DrawSymbolPreview.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/BuiltInSymbolRef.h"
#include "objects/lists/Dib.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/CodePage.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/Terminal.h"
#include "widgets/DibPainting.h"

#include <QFrame>
#include <QPainter>

namespace td {

namespace {

constexpr int32_t kTransparentShown = 15;

// The picture to show and its transparent colour (negative or 0xFFFF: none).
struct Picture {
    const DibBytes* dib = nullptr;
    int32_t transparent = -1;
};

Picture FindPicture(const std::string& name)
{
    Picture picture;
    Terminal* terminal = GetCurrentTerminal();
    const BuiltInSymbol* builtIn = nullptr;
    if (terminal && terminal->FindBuiltInSymbol(name.c_str(), builtIn)) {
        BuiltInSymbolRef reference(*builtIn);
        // The cache keeps the picture for the rest of the run.
        if (reference.Acquire()) {
            picture = {reference.GetDib(), reference.GetTransparentColor()};
            reference.Release();
        }
    }
    // The library is searched even after a built-in match, so a library symbol of the same name
    // takes precedence.
    DSymbolContainer* library = GetSymbolContainer();
    if (const DSymbol* symbol = library ? library->FindSymbol(name) : nullptr)
        picture = {symbol->GetDIB(), symbol->GetTransparentColor()};
    return picture;
}

} // namespace

void PaintSymbolPreview(const std::string& name, QPainter& painter, const QSize& client)
{
    const Picture picture = FindPicture(name);
    PaintPicturePreview(picture.dib, picture.transparent, painter, client);
}

void PaintPicturePreview(const DibBytes* dib, int32_t transparent, QPainter& painter, const QSize& client)
{
    painter.fillRect(QRect(1, 1, client.width() - 1, client.height() - 1), Qt::white);
    if (!dib || !DibIsWellFormed(*dib))
        return;
    const int32_t width = DibWidth(*dib);
    const int32_t height = DibHeight(*dib);
    int32_t factor = 1;
    // For a 100 x 40 picture in a 52 x 52 area the room is 50: 100 / 1 is too wide, 100 / 2 = 50
    // fits, so the factor is 2.
    while (width / factor > client.width() - 2 || height / factor > client.height() - 2) {
        // Two zero quotients that still do not fit mean an area under 2 pixels in some direction,
        // where the loop would otherwise never end.
        if (width / factor == 0 && height / factor == 0)
            return;
        ++factor;
    }
    // The fill and the masked blit below work on a copy, so the bitmap passed in stays as it was.
    HDIB shown = DibCopy(dib);
    if (!shown)
        return;
    if (transparent >= 0 && transparent != int32_t(DSymbol::kNoMaskColor)) {
        DibFill(*shown, kTransparentShown);
        DibBlit(*shown, 0, 0, width, height, *dib, 0, 0, transparent);
    }
    if (width / factor > 0 && height / factor > 0)
        DibPaint(painter, QRect(1, 1, width / factor, height / factor), shown.get(), QRect(0, 0, width, height));
}

void DrawSymbolPreview(const std::string& name, QWidget& control)
{
    QPainter painter(&control);
    QRect client = control.rect();
    if (auto* frame = qobject_cast<QFrame*>(&control))
        client = frame->contentsRect();
    painter.translate(client.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), client.size()));
    PaintSymbolPreview(AnsiToOem(name), painter, client.size());
}

} // namespace td
