// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/icon_cache.h"

#include "engine/file_bytes.h"
#include "engine/tables.h"
#include "engine/whole_file.h"
#include "icons/icon_key.h"
#include "icons/icon_store.h"
#include "icons/private_files.h"

#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TempFilePrefix = "tirv_";  // removed with the other temporary files
constexpr std::string_view CacheMarker = "tirv_cache.tmp";

std::string TempName(std::string_view key, std::string_view extension)
{
    std::string name(TempFilePrefix);
    name += key;
    name += extension;
    return name;
}

ExtractResult ResultOf(FolderWrite write)
{
    return write == FolderWrite::FolderMissing ? ExtractResult::FolderMissing : ExtractResult::Stopped;
}

// Writes one record as mode asks; Done or why it stopped.
FolderWrite ExtractRecord(int mode, const IconRecord& record, const fs::path& tempFolder)
{
    const std::string picture = TempName(record.key, ".gif");
    if (mode == ExtractUnpack) {
        const char length = static_cast<char>(record.tip.size());
        return ReplaceFileInFolder(tempFolder, picture, {record.picture, record.tip, {&length, 1}});
    }
    if (const FolderWrite removed = RemoveFileInFolder(tempFolder, picture); removed != FolderWrite::Done)
        return removed;
    if (const FolderWrite written = ReplaceFileInFolder(tempFolder, picture, {record.picture});
        written != FolderWrite::Done)
        return written;
    return ReplaceFileInFolder(tempFolder, TempName(record.key, ".txt"), {record.tip});
}

// The first line of a tool-tip text file, without its line end; empty when it cannot be
// read. A tip has at most 255 bytes, so a file of more than 32 KiB is taken for none.
std::string FirstLine(const fs::path& path)
{
    const std::optional<std::string> text = ReadFileBytes(path, LargestIconPicture);
    if (!text)
        return {};
    std::string line = text->substr(0, text->find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

ExtractResult ExtractIconStore(int mode, const std::optional<fs::path>& storePath, const fs::path& tempFolder)
{
    std::error_code error;
    if (mode == ExtractUnpack && fs::exists(tempFolder / CacheMarker, error))
        return ExtractResult::AlreadyUnpacked;
    if (!storePath)
        return ExtractResult::NoStore;
    const std::optional<std::string> store = ReadFileBytes(*storePath, LargestIconStore);
    if (!store)
        return ExtractResult::NoStore;

    const StoreReading reading = ReadIconStore(*store);
    for (const IconRecord& record : reading.records) {
        if (mode == ExtractUnpack && record.tip.size() > LongestIconTip)
            return ExtractResult::Stopped;
        if (const FolderWrite write = ExtractRecord(mode, record, tempFolder); write != FolderWrite::Done)
            return ResultOf(write);
    }
    if (reading.end == StoreEnd::Truncated)
        return ExtractResult::Stopped;
    const FolderWrite marked = ReplaceFileInFolder(tempFolder, CacheMarker, {});
    return marked == FolderWrite::Done ? ExtractResult::Done : ResultOf(marked);
}

std::string BuildIconStore(const fs::path& sourceFolder, const fs::path& storePath)
{
    std::vector<IconSource> icons;
    for (std::size_t i = 1; i < NameList.size(); ++i) {
        std::string key = IconKey(NameList[i]);
        if (!IsPlainIconKey(key))
            continue;
        const fs::path picturePath = sourceFolder / (key + ".gif");
        std::error_code error;
        const std::uintmax_t size = fs::file_size(picturePath, error);
        if (error || size == 0 || size > LargestIconPicture)
            continue;
        std::optional<std::string> picture = ReadFileBytes(picturePath, LargestIconPicture);
        if (!picture || picture->size() != size)
            continue;
        std::string tip = FirstLine(sourceFolder / (key + ".txt"));
        icons.push_back({std::move(key), std::move(tip), std::move(*picture)});
    }
    return WriteWholeFile(storePath, WriteIconStore(icons));
}

bool MarkerPresent(const fs::path& workFolder)
{
    // Without waiting: a named pipe of that name opens at once.
    const int fd = open((workFolder / "qdmarku4.bmp").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

std::optional<fs::path> UnpackedIconPath(const fs::path& tempFolder, std::string_view labelCell)
{
    const std::string key = IconKey(labelCell);
    if (!IsPlainIconKey(key))
        return std::nullopt;
    return tempFolder / TempName(key, ".gif");
}

std::optional<std::string_view> UnpackedIconTip(std::string_view fileBytes)
{
    if (fileBytes.empty() || fileBytes.size() > LargestIconPicture)
        return std::nullopt;
    const std::size_t tipLength = static_cast<unsigned char>(fileBytes.back());
    if (tipLength > fileBytes.size() - 1)
        return std::nullopt;
    return fileBytes.substr(fileBytes.size() - 1 - tipLength, tipLength);
}
