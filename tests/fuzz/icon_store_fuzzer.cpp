// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness over the icon store reader and its unpacking: any bytes, read as
// "tirvicon.dat", give records that lie inside the bytes with plain keys, and unpacking
// them writes only "tirv_" files inside the temporary folder. Built and run by
// scripts/fuzz-icons-libfuzzer.sh, in a scratch folder.

#include "icons/icon_cache.h"
#include "icons/icon_key.h"
#include "icons/icon_store.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

bool Inside(std::string_view part, std::string_view whole)
{
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const StoreReading reading = ReadIconStore(bytes);
    Check(reading.endOffset <= size);
    for (const IconRecord& record : reading.records) {
        Check(IsPlainIconKey(record.key));
        Check(Inside(record.key, bytes) && Inside(record.tip, bytes) && Inside(record.picture, bytes));
        Check(record.picture.size() >= 2 && record.picture.size() <= LargestIconPicture);
    }

    // Unpack and flatten into a fresh temporary folder beside the store.
    static const fs::path root = fs::current_path();
    const fs::path temp = root / "temp";
    fs::remove_all(temp);
    fs::create_directory(temp);
    std::ofstream(root / "tirvicon.dat", std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                                 std::streamsize(size));
    ExtractIconStore(ExtractUnpack, root / "tirvicon.dat", temp);
    ExtractIconStore(ExtractFlatten, root / "tirvicon.dat", temp);
    for (const auto& entry : fs::directory_iterator(root))
        Check(entry.path() == temp || entry.path() == root / "tirvicon.dat");
    for (const auto& entry : fs::directory_iterator(temp)) {
        Check(entry.is_regular_file() && !entry.is_symlink());
        Check(entry.path().filename().string().rfind("tirv_", 0) == 0);
    }
    return 0;
}
