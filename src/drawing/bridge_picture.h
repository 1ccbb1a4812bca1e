// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The bridge mark of the day sheet and the today strip: a small stone arch over water,
// on a transparent ground, `pixels` wide and high.
QImage BridgePicture(int pixels);
