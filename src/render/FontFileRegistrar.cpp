/*
 * Keeps one program-wide registrar pointer, null at the start; installing another hands back the
 * previous one, so a caller can restore it.
 */
#include "render/FontFileRegistrar.h"

namespace td {

namespace {

FontFileRegistrar* g_registrar = nullptr;

} // namespace

FontFileRegistrar* GetFontFileRegistrar() { return g_registrar; }

FontFileRegistrar* SetFontFileRegistrar(FontFileRegistrar* registrar)
{
    FontFileRegistrar* previous = g_registrar;
    g_registrar = registrar;
    return previous;
}

} // namespace td
