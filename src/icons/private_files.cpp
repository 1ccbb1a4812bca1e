// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/private_files.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// An open file descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so that a failure to flush the last bytes is seen.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool IsSingleComponent(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

// The folder opened as a directory, not through a link; -1 with errno set otherwise.
int OpenFolder(const std::filesystem::path& folder)
{
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

FolderWrite ReplaceFileInFolder(const std::filesystem::path& folder, std::string_view name,
                                std::initializer_list<std::string_view> parts)
{
    if (!IsSingleComponent(name))
        return FolderWrite::Failed;
    Descriptor dir(OpenFolder(folder));
    if (dir.get() < 0)
        return errno == ENOENT ? FolderWrite::FolderMissing : FolderWrite::Failed;
    const std::string fileName(name);
    if (::unlinkat(dir.get(), fileName.c_str(), 0) != 0 && errno != ENOENT)
        return FolderWrite::Failed;  // a folder of that name, or no permission
    Descriptor file(::openat(dir.get(), fileName.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0)
        return FolderWrite::Failed;
    bool written = true;
    for (const std::string_view part : parts)
        written = written && WriteAll(file.get(), part);
    if (file.close() && written)
        return FolderWrite::Done;
    // A file cut short (a full disk, a file-size limit) would pass for a whole one.
    ::unlinkat(dir.get(), fileName.c_str(), 0);
    return FolderWrite::Failed;
}

FolderWrite RemoveFileInFolder(const std::filesystem::path& folder, std::string_view name)
{
    if (!IsSingleComponent(name))
        return FolderWrite::Failed;
    Descriptor dir(OpenFolder(folder));
    if (dir.get() < 0)
        return errno == ENOENT ? FolderWrite::FolderMissing : FolderWrite::Failed;
    const std::string fileName(name);
    return ::unlinkat(dir.get(), fileName.c_str(), 0) == 0 ? FolderWrite::Done : FolderWrite::Failed;
}
