// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/icon_service.h"

#include "engine/data_files.h"
#include "icons/icon_cache.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path WorkingFolder()
{
    std::error_code error;
    return fs::current_path(error);
}

void ExtractIcons(int mode)
{
    if (TempFolder().empty() && !MakeTempFolder())
        return;
    const std::optional<fs::path> store = FindDataFile("tirvicon.dat");
    if (ExtractIconStore(mode, store, TempFolder()) == ExtractResult::FolderMissing && MakeTempFolder())
        ExtractIconStore(mode, store, TempFolder());
}

void BuildStore()
{
    const fs::path folder = WorkingFolder();
    BuildIconStore(folder, folder / "tirvicon.dat");  // no message, as the commands show none
}

}  // namespace

void StartIconService(QObject* owner)
{
    WindowHub& hub = Windows();
    hub.ExtractIcons.connect(owner, [](int mode) { ExtractIcons(mode); });
    hub.BuildIconStore.connect(owner, [] { BuildStore(); });
    hub.IconMarkerPresent.connect(owner, [] { return MarkerPresent(WorkingFolder()); });
}
