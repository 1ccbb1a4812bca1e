/*
 * Carries out WriteWholeFile in fixed steps. It creates a temporary file with mkstemp beside the
 * target, sets its mode from NewFileMode, writes the bytes with WriteAll, then runs fsync, close
 * and finally rename over the target. The errno of the first step that fails is kept and worded in
 * French by Reason. On any failure after mkstemp succeeds, the temporary file is unlinked before
 * returning.
 */
#include "cli/whole_file.h"

#include "cli/cli_args.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Common errors get a French wording; any other falls back to the system's strerror text.
std::string Reason(int error)
{
    switch (error) {
    case ENOENT:
        return "le dossier n'existe pas";
    case EACCES:
    case EPERM:
        return "permission refusée";
    case ENOSPC:
        return "disque plein";
    case EROFS:
        return "système de fichiers en lecture seule";
    case EISDIR:
        return "c'est un dossier";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    default:
        return std::strerror(error);
    }
}

mode_t NewFileMode(const std::filesystem::path& target)
{
    struct stat existing {};
    // An existing regular file keeps all its permission bits, set-id and sticky bits included. A
    // missing or non-regular target gets the new-file mode.
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and then restored at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may write fewer bytes than asked; the loop drops the written prefix and writes the
        // rest.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A write interrupted by a signal is retried.
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const std::filesystem::path& target, std::string_view bytes, std::string& error)
{
    const std::string shown = Quoted(target.string());
    // A path ending in a separator has an empty file name.
    if (target.filename().empty()) {
        error = "impossible d'écrire " + shown + " : aucun nom de fichier.";
        return false;
    }
    // ".name.XXXXXX" beside the target: the same file system, so that the rename is atomic.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // mkstemp replaces the six X in place, so the name must be a writable string.
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = "impossible d'écrire " + shown + " : " + Reason(errno) + ".";
        return false;
    }
    // The && chain stops at the first failing step, and errno is read right away, before close can
    // change it.
    bool ok = ::fchmod(fd, NewFileMode(target)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    // A close failure is reported only when every earlier step succeeded, so the first failure's
    // errno is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    // The rename is attempted only after the bytes are on disk and the file is closed.
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = "impossible d'écrire " + shown + " : " + Reason(failure) + ".";
    }
    return ok;
}
