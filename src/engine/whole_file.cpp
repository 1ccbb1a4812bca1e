// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/whole_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* NotRegularFile = "ce n'est pas un fichier ordinaire";

// "de créer" when the file could not be begun, "d'écrire" when its bytes could not be put.
std::string Failure(std::string_view verb, const fs::path& target, const std::string& reason)
{
    return "Impossible " + std::string(verb) + " le fichier « " + target.string() + " » : " +
           reason + ".";
}

std::string SystemReason(int error)
{
    switch (error) {
    case ENOSPC: return "disque plein";
    case EDQUOT: return "quota dépassé";
    case EFBIG: return "fichier trop grand";
    case EACCES:
    case EPERM: return "accès refusé";
    case EROFS: return "support en lecture seule";
    case ENOENT: return "dossier absent";
    case ENOTDIR: return "dossier absent";
    default: return std::strerror(error);
    }
}

// The permissions of a new file: 0666 less the process's umask.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::string ReplaceableFileRefusal(const fs::path& target)
{
    // lstat: a link is not followed, so that its own target is never reached.
    struct stat existing {};
    if (lstat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return Failure("de créer", target, NotRegularFile);
    return {};
}

std::string WriteWholeFile(const fs::path& target, std::string_view bytes)
{
    // lstat: a link is not followed, so that its own target is never reached.
    struct stat existing {};
    const bool exists = lstat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return Failure("de créer", target, NotRegularFile);
    const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();

    std::string temporary = target.string() + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return Failure("de créer", target, SystemReason(errno));

    const bool written = WriteAll(fd, bytes) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        unlink(temporary.c_str());
        return Failure("d'écrire", target, SystemReason(written ? errno : writeError));
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        unlink(temporary.c_str());
        return Failure("d'écrire", target, SystemReason(renameError));
    }
    return {};
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
