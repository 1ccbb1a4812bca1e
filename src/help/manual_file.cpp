// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/manual_file.h"

#include "engine/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The path with every link of its existing part followed; empty when that fails.
fs::path Resolved(const fs::path& path)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path() : resolved;
}

ManualFile Refused(const std::string& sentence)
{
    return {{}, sentence};
}

std::string Quoted(const fs::path& path)
{
    return "« " + path.string() + " »";
}

std::string ReadFailure(const fs::path& path, int error)
{
    return "La page " + Quoted(path) + " ne peut pas être lue : " +
           (error == EACCES || error == EPERM ? std::string("accès refusé") : std::strerror(error)) +
           ".";
}

std::string TooLarge(const fs::path& path)
{
    return Quoted(path) + " est trop grand pour l'aide (plus de " +
           std::to_string(LargestManualFile >> 20) + " Mo) : il n'est pas montré.";
}

std::string NotAFile(const fs::path& path)
{
    return Quoted(path) + " n'est pas un fichier ordinaire : il n'est pas montré.";
}

} // namespace

bool IsInManualFolder(const fs::path& folder, const fs::path& path)
{
    if (folder.empty())
        return false;  // no manual shown yet
    const fs::path base = Resolved(folder);
    const fs::path target = Resolved(path);
    if (base.empty() || target.empty())
        return false;
    auto b = base.begin();
    auto t = target.begin();
    for (; b != base.end(); ++b, ++t) {
        if (b->empty() && std::next(b) == base.end())
            break;  // the empty last element of a folder written with a final "/"
        if (t == target.end() || *t != *b)
            return false;
    }
    return true;
}

ManualFile ReadManualFile(const fs::path& folder, const fs::path& path)
{
    if (!IsInManualFolder(folder, path))
        return Refused("La page " + Quoted(path) +
                       " est hors du dossier de l'aide : elle n'est pas montrée.");
    FileRead read = ReadFileChecked(Resolved(path), LargestManualFile);
    switch (read.failure) {
    case FileReadFailure::None: return {std::move(read.bytes), {}};
    case FileReadFailure::Missing: return Refused("La page " + Quoted(path) + " est absente.");
    case FileReadFailure::NotRegular: return Refused(NotAFile(path));
    case FileReadFailure::TooLarge: return Refused(TooLarge(path));
    case FileReadFailure::Unreadable: break;
    }
    return Refused(ReadFailure(path, read.error));
}
