#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <string>

// A null device for a test to point a link at: one of its own, made in
// `folder`, where the test may make devices (as root), else the system's
// /dev/null, which a user who cannot make devices cannot replace either. A
// fault that replaces the file behind a link then never reaches the
// system's /dev/null.
inline std::string nullDeviceIn(const std::string& folder)
{
    const std::string own = folder + "/null";
    if (mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return own;
    return "/dev/null";
}

// Whether `path` is a link that still leads to a character device.
inline bool isLinkToADevice(const std::string& path)
{
    struct stat link {
    }, target {};
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && stat(path.c_str(), &target) == 0
        && S_ISCHR(target.st_mode);
}
