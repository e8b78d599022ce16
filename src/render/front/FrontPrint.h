#pragma once
// Where front panels and text strips are printed: the user interface installs a provider
// that gives the canvas of a documentation page being printed.

#include "render/front/FrontCanvas.h"

#include <functional>
#include <memory>

namespace td {

class PrintLayout;

using PrintCanvasProvider = std::function<std::unique_ptr<FrontCanvas>(PrintLayout& page)>;

// Installs the provider (an empty one: none) and returns the previous one.
PrintCanvasProvider SetPrintCanvasProvider(PrintCanvasProvider provider);
// The canvas of the page; null without a provider.
std::unique_ptr<FrontCanvas> GetPrintCanvas(PrintLayout& page);

} // namespace td
