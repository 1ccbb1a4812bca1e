// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_info.h"

#include <QImage>

#include <string>

class QLabel;

// The icons on the windows: a day's picture and tool tip read from the icon store
// unpacked into the program's temporary folder (ui/temp_folder.h) by the icon service
// (ui/icon_service.h), and put on an image control. None of these shows a message.

// The unpacked picture of a label cell's icon; a null image when there is none.
QImage UnpackedIconPicture(const std::string& labelCell);

// Load_Day_Icon: puts the unpacked icon of a label cell on target (whose size stays),
// with the tool tip stored after it; true when there was a picture. Otherwise
// target gets an empty picture and an empty tool tip. A tip that cannot be read (its
// length byte too large, a file over 32768 bytes) leaves the tool tip empty.
bool Load_Day_Icon(const std::string& labelCell, QLabel* target);

// An image control as the IconTarget of a DayInfo: FillDayInfo loads the day's icon on it.
class LabelIconSlot : public DayIconSlot {
public:
    explicit LabelIconSlot(QLabel* label) : m_label(label) {}
    void loadDayIcon(const std::string& labelCell) override;
    std::string toolTip() const override;

private:
    QLabel* m_label;
};
