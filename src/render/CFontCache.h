#pragma once
// The terminal fonts of the run, one per face name, made on first request from a file of
// the terminal-font folder and kept (their files registered) until the cache ends.

#include "render/CCachedFont.h"

#include <memory>
#include <string>
#include <vector>

namespace td {

class CFontCache {
public:
    // The first cached font of the face (exact comparison); otherwise a new font of the file
    // in the terminal-font folder. When a registrar took the file but gave no such face, the
    // user is told once, with the face and the path.
    CCachedFont* GetFont(const std::string& fileName, const std::string& faceName, uint8_t charSet);
    // Deletes every font, taking their registrations back.
    void RemoveAll();

    // The terminal-font folder: settings value "Dir" of "Terminal Fonts", by default the
    // folder "fonts" beside the program.
    static std::string GetFontFolder();

private:
    std::vector<std::unique_ptr<CCachedFont>> m_fonts;
};

} // namespace td
