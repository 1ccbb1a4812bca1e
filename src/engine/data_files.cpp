// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/data_files.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The folder of the running executable, read from /proc (Linux); empty when unknown.
fs::path ExecutableFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

// Whether folder lies inside ancestor; both are made canonical first.
bool IsInside(const fs::path& folder, const fs::path& ancestor)
{
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(folder, error);
    const fs::path outer = fs::weakly_canonical(ancestor, error);
    if (error || outer.empty())
        return false;
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

void AddIfFolder(std::vector<fs::path>& folders, const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return;
    for (const fs::path& known : folders)
        if (fs::equivalent(known, folder, error))
            return;
    folders.push_back(folder);
}

} // namespace

std::vector<fs::path> DataFolders()
{
    std::vector<fs::path> folders;
    std::error_code error;
    AddIfFolder(folders, fs::current_path(error));
    const fs::path exeFolder = ExecutableFolder();
    if (!exeFolder.empty())
        AddIfFolder(folders, exeFolder.parent_path() / "share" / "calendrier");
#if defined(CALENDRIER_SOURCE_DATA_DIR) && defined(CALENDRIER_BUILD_DIR)
    // Only a program that runs from its build tree: an installed copy must not read a
    // source tree that happens to exist on the machine where it was built.
    if (IsInside(exeFolder, fs::path(CALENDRIER_BUILD_DIR)))
        AddIfFolder(folders, fs::path(CALENDRIER_SOURCE_DATA_DIR));
#endif
    return folders;
}

std::optional<fs::path> FindDataFile(std::string_view relativePath)
{
    const fs::path relative(relativePath);
    if (relative.empty() || relative.is_absolute())
        return std::nullopt;
    for (const fs::path& folder : DataFolders()) {
        std::error_code error;
        const fs::path candidate = folder / relative;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

fs::path ExpectedDataFile(std::string_view relativePath)
{
    std::error_code error;
    return fs::current_path(error) / fs::path(relativePath);
}
