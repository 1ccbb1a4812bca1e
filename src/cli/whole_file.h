#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes bytes to a file completely or not at all: into a new temporary file in the same
// folder, flushed to the disk, then renamed over the target, so that a reader never sees
// half a file and a failure leaves an existing file as it was. The new file takes the
// mode of the file it replaces, or the usual mode of a new file (0666 less the umask).
// False, with a French message naming the path in error, when it cannot be done; the
// temporary file is then removed.
bool WriteWholeFile(const std::filesystem::path& target, std::string_view bytes, std::string& error);
