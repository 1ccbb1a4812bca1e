// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/icon_pictures.h"

#include "engine/file_bytes.h"
#include "engine/windows1252.h"
#include "icons/icon_cache.h"
#include "icons/icon_store.h"
#include "ui/temp_folder.h"

#include <QLabel>
#include <QPixmap>

#include <filesystem>

namespace fs = std::filesystem;

QImage UnpackedIconPicture(const std::string& labelCell)
{
    if (TempFolder().empty())
        return {};
    const std::optional<fs::path> path = UnpackedIconPath(TempFolder(), labelCell);
    return path ? QImage(QString::fromStdString(path->string())) : QImage();
}

bool Load_Day_Icon(const std::string& labelCell, QLabel* target)
{
    const QImage picture = UnpackedIconPicture(labelCell);
    if (picture.isNull()) {
        target->clear();
        target->setToolTip(QString());
        return false;
    }
    target->setPixmap(QPixmap::fromImage(picture));
    const std::optional<std::string> bytes =
        ReadFileBytes(*UnpackedIconPath(TempFolder(), labelCell), LargestIconPicture);
    const std::optional<std::string_view> tip = bytes ? UnpackedIconTip(*bytes) : std::nullopt;
    target->setToolTip(tip ? QString::fromStdString(DecodeWindows1252(*tip)) : QString());
    return true;
}

void LabelIconSlot::loadDayIcon(const std::string& labelCell)
{
    Load_Day_Icon(labelCell, m_label);
}

std::string LabelIconSlot::toolTip() const
{
    return m_label->toolTip().toStdString();
}
