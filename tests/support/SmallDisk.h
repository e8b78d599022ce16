#pragma once
// A small file system of its own (tmpfs) mounted on a folder for the life of the object, so
// that a test meets a disk that fills up or that is mounted read-only as a user's machine
// does. Mounting needs the right to (root in the build's container); where the system
// refuses, Mounted() is false and the test skips itself.

#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace td::test {

class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, int kilobytes) : m_folder(folder)
    {
        std::filesystem::create_directories(folder);
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    // Mounts the file system again read-only (or writable): writes then fail with EROFS.
    bool SetReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        return m_mounted && ::mount(nullptr, m_folder.c_str(), nullptr, flags, nullptr) == 0;
    }
    // Fills what is left with a file of its own, so that the next write finds no space.
    void Fill() const
    {
        std::FILE* file = std::fopen((m_folder / "filler").c_str(), "wb");
        if (!file)
            return;
        static const char block[4096] = {};
        while (std::fwrite(block, 1, sizeof block, file) == sizeof block) {
        }
        while (std::fwrite(block, 1, 1, file) == 1) {
        }
        std::fclose(file);
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

} // namespace td::test
