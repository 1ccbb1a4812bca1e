// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/program_windows.h"
#include "engine/day_numbers.h"

#include <QObject>

#include <memory>
#include <optional>

// The desktop program's windows at the display size chosen in Préférences. They are made
// at the saved size; a size chosen later makes them again at once at that size (Qt scales
// only windows made after the change), showing what they showed: the reference date, the
// shown year and page, the selected day, the day sheet's day, the month view's month, the
// help's page, the today strip and Préférences.
class SizedProgramWindows : public QObject {
public:
    // The year view started on `referenceDate` (today without one) at `percent`, one of
    // DisplaySizes.
    SizedProgramWindows(const std::optional<CivilDate>& referenceDate, int percent);
    ~SizedProgramWindows() override;

    ProgramWindows& windows() { return *m_windows; }
    int percent() const { return m_percent; }

    // Makes the windows again at `percent`, once the event that asked for it is handled
    // (the preferences window that asks is one of them).
    void setDisplaySize(int percent);

private:
    void make();
    void remake(int percent);

    std::unique_ptr<ProgramWindows> m_windows;
    int m_percent = 100;
};
