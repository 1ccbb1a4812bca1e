// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the month view and the day sheet draw beside their days.
enum IllustrationModes : int { IllustrationNone = 0, IllustrationIcons = 1, IllustrationBiorhythms = 2 };

// The illustration mode of the month view and the day sheet: one setting that either view
// switches and both draw. The program hands the same one to both; a view made alone keeps
// its own.
class Illustrations {
public:
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

private:
    int m_mode = IllustrationIcons;
};
