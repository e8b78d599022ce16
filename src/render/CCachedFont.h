#pragma once
// A terminal font made from a file of the terminal-font folder: its file stays registered
// with the windowing side for as long as the object lives.

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class FontFileRegistrar;

class CCachedFont {
public:
    // Registers the file with the installed registrar (if any).
    CCachedFont(std::string path, std::string faceName, uint8_t charSet);
    // Takes the registration back.
    ~CCachedFont();
    CCachedFont(const CCachedFont&) = delete;
    CCachedFont& operator=(const CCachedFont&) = delete;

    const std::string& GetFaceName() const { return m_faceName; }
    const std::string& GetPath() const { return m_path; }
    uint8_t GetCharSet() const { return m_charSet; }
    // Whether a registrar took the file and answered the requested face among its faces
    // (compared without regard to case).
    bool HasFace() const;
    // Whether the file went to a registrar at all.
    bool IsRegistered() const { return m_registrar != nullptr; }

private:
    std::string m_faceName;
    std::string m_path;
    uint8_t m_charSet;
    // The registrar that took the file; null when none was installed.
    FontFileRegistrar* m_registrar = nullptr;
    std::vector<std::string> m_loadedFaces;
};

} // namespace td
