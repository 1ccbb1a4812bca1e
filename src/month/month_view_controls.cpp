// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "month/month_view_controls.h"

namespace {

using K = ControlKind;

}  // namespace

// clang-format off
const std::array<ControlPlace, 22> MonthViewControls = {{
    {"Label1",          "", {3240, 120, 2295, 405},  K::CentredLabel},  // the month
    {"Label3",          "", {3240, 480, 2295, 255},  K::CentredLabel},  // the year
    {"Label2",          "", {120, 600, 732, 252},    K::Label},         // "Semaine"
    {"AffSem0",         "", {120, 1515, 495, 495},   K::CentredLabel},
    {"AffSem1",         "", {120, 2475, 495, 495},   K::CentredLabel},
    {"AffSem2",         "", {120, 3420, 495, 495},   K::CentredLabel},
    {"AffSem3",         "", {120, 4365, 495, 495},   K::CentredLabel},
    {"AffSem4",         "", {120, 5325, 495, 495},   K::CentredLabel},
    {"AffSem5",         "", {120, 6270, 495, 495},   K::CentredLabel},
    {"AffJourSem0",     "", {0, 840, 0, 375},        K::CentredLabel},  // until drawn
    {"AffJourSem1",     "", {0, 840, 0, 375},        K::CentredLabel},
    {"AffJourSem2",     "", {0, 840, 0, 375},        K::CentredLabel},
    {"AffJourSem3",     "", {0, 840, 0, 375},        K::CentredLabel},
    {"AffJourSem4",     "", {0, 840, 0, 375},        K::CentredLabel},
    {"AffJourSem5",     "", {0, 840, 0, 375},        K::CentredLabel},
    {"AffJourSem6",     "", {0, 840, 0, 375},        K::CentredLabel},
    {"an_precedent",    "", {2550, 120, 700, 620},   K::Button},
    {"an_suivant",      "", {5520, 120, 700, 620},   K::Button},
    {"Page_Precedente", "", {2760, 120, 495, 435},   K::Button},
    {"Page_Suivante",   "", {5520, 120, 495, 435},   K::Button},
    {"Sem_Prec",        "", {160, 960, 495, 255},    K::Button},
    {"Sem_Suiv",        "", {160, 6680, 495, 255},   K::Button},
}};
// clang-format on
