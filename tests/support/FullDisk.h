#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

// A small file system of its own, filled to the last byte. Mounting needs
// the right to mount, which not every test machine gives.
class FullDisk {
public:
    explicit FullDisk(const std::string& folder)
        : m_folder(folder)
    {
        std::filesystem::create_directory(folder);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            m_why = std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~FullDisk()
    {
        if (m_mounted)
            umount2(m_folder.c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& why() const { return m_why; }

    // Fills the disk, then frees `bytes` again.
    void fillLeaving(std::uintmax_t bytes)
    {
        const std::string filler = m_folder + "/filler";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(512, 'x');
            while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) { }
        }
        std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - bytes);
    }

private:
    std::string m_folder;
    bool m_mounted = false;
    std::string m_why;
};
