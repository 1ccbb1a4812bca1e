// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_hub.h"

WindowHub& Windows()
{
    static WindowHub hub;
    return hub;
}
