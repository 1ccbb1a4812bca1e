// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Closes the file when the reading ends, whichever way.
class OpenFile {
public:
    explicit OpenFile(int fd)
        : m_fd(fd)
    {
    }
    ~OpenFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    const int m_fd;
};

}  // namespace

FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t limit)
{
    const auto failed = [](FileReadFailure failure, int error = 0) {
        return FileRead{{}, failure, error};
    };
    // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer; it
    // is refused below, and a regular file reads as usual.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd() < 0) {
        const int error = errno;
        return failed(error == ENOENT || error == ENOTDIR ? FileReadFailure::Missing
                                                          : FileReadFailure::Unreadable,
                      error);
    }
    struct stat info {};
    if (fstat(file.fd(), &info) != 0)
        return failed(FileReadFailure::Unreadable, errno);
    if (!S_ISREG(info.st_mode))
        return failed(FileReadFailure::NotRegular);
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        return failed(FileReadFailure::TooLarge);

    // Room for the size as it stands, and one byte more so that a file grown past the
    // limit meanwhile is seen.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > limit)
                return failed(FileReadFailure::TooLarge);
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t got = read(file.fd(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(FileReadFailure::Unreadable, errno);
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return {std::move(bytes), FileReadFailure::None, 0};
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t limit)
{
    FileRead read = ReadFileChecked(path, limit);
    if (read.failure != FileReadFailure::None)
        return std::nullopt;
    return std::move(read.bytes);
}
