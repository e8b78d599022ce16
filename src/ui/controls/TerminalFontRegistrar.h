#pragma once
// Registers the terminal font files with Qt's font database for as long as the terminal
// font cache holds a font of them, and gives the Qt font of a cached terminal font. The
// application object keeps one for its life; its end empties the cache first, so every
// registration is taken back while Qt still runs.

#include "render/FontFileRegistrar.h"

#include <QFont>

#include <map>
#include <string>

namespace td {

class CCachedFont;

class TerminalFontRegistrar : public FontFileRegistrar {
public:
    TerminalFontRegistrar();
    ~TerminalFontRegistrar() override;
    TerminalFontRegistrar(const TerminalFontRegistrar&) = delete;
    TerminalFontRegistrar& operator=(const TerminalFontRegistrar&) = delete;

    // Adds the file to Qt's application fonts (once, however many fonts use it); the
    // families it added, none when Qt could not read it.
    std::vector<std::string> RegisterFontFile(const std::string& path) override;
    void UnregisterFontFile(const std::string& path) override;

private:
    struct Registration {
        int id = -1;
        int users = 0;
        std::vector<std::string> families;
    };
    std::map<std::string, Registration> m_files;
    FontFileRegistrar* m_previous;
};

// The Qt font of a cached terminal font: its face at the height of its glyph cell, without
// hinting or smoothing so each glyph pixel stays a whole screen pixel.
QFont GetTerminalQFont(const CCachedFont& font);

} // namespace td
