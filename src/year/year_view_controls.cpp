// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year/year_view_controls.h"

namespace {

using K = ControlKind;

}  // namespace

// clang-format off
const std::array<ControlPlace, 5> YearViewControls = {{
    {"Image2",          "", {140, 240, 975, 180},  K::Label},  // opens the about box
    {"Annee",           "", {2640, 120, 795, 420}, K::TextBox},
    {"Page_Precedente", "", {2160, 120, 495, 435}, K::Button},
    {"Page_Suivante",   "", {3420, 120, 495, 435}, K::Button},
    {"Scrollmois",      "", {5760, 600, 255, 250}, K::Button},
}};
// clang-format on
