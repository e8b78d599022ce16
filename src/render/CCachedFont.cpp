/*
 * Ties a font file's registration to the life of an object: the constructor registers the path and
 * keeps the face names answered, HasFace searches those names, and the destructor unregisters the
 * path.
 */
#include "render/CCachedFont.h"

#include "platform/TextCompare.h"
#include "render/FontFileRegistrar.h"

#include <algorithm>

namespace td {

CCachedFont::CCachedFont(std::string path, std::string faceName, uint8_t charSet)
    : m_faceName(std::move(faceName)), m_path(std::move(path)), m_charSet(charSet)
{
    m_registrar = GetFontFileRegistrar();
    if (m_registrar)
        m_loadedFaces = m_registrar->RegisterFontFile(m_path);
}

CCachedFont::~CCachedFont()
{
    // A registrar removed meanwhile took its registrations with it.
    if (m_registrar && m_registrar == GetFontFileRegistrar())
        m_registrar->UnregisterFontFile(m_path);
}

bool CCachedFont::HasFace() const
{
    // An empty list, as when no registrar was installed, gives false.
    return std::any_of(m_loadedFaces.begin(), m_loadedFaces.end(),
                       [&](const std::string& face) { return EqualsNoCase(face, m_faceName); });
}

} // namespace td
