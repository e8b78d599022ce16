#pragma once
// How the terminal font files reach the windowing side: the user interface installs a
// registrar that makes a file's faces usable for as long as a cached font needs them.
// Without one no file is registered and no face is checked.

#include <string>
#include <vector>

namespace td {

class FontFileRegistrar {
public:
    virtual ~FontFileRegistrar() = default;
    // Registers the font file; answers the face names it made usable, none when the file
    // could not be registered.
    virtual std::vector<std::string> RegisterFontFile(const std::string& path) = 0;
    // Takes back one registration of the file.
    virtual void UnregisterFontFile(const std::string& path) = 0;
};

// The installed registrar; null when none is.
FontFileRegistrar* GetFontFileRegistrar();
// Installs a registrar (not owned); null removes it. Returns the previous one.
FontFileRegistrar* SetFontFileRegistrar(FontFileRegistrar* registrar);

} // namespace td
