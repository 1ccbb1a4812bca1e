// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the statistics engine does to the windows while it runs: it shows the hourglass,
// tells how far it is (the statistics window animates its icon with it) and warns when
// the list is cut. The windows implement this; the core never sees them.
class StatEffects {
public:
    virtual ~StatEffects() = default;

    // The hourglass pointer while busy, the default pointer otherwise.
    virtual void setBusyPointer(bool busy) = 0;

    // At the start of each year of the span: the years walked so far and those left,
    // the one starting included.
    virtual void showProgress(int yearsDone, int yearsToDo) = 0;
    // The run is over: what showed the progress is put back.
    virtual void restoreStatIcon() = 0;

    // An exclamation message box with an OK button.
    virtual void warn(std::string_view message) = 0;
};

// The effects without windows: the warnings are collected; pointer and icon have nothing
// to show. The terminal tool, the tests and the benchmarks use it.
class QuietStatEffects : public StatEffects {
public:
    std::vector<std::string> warnings;

    void setBusyPointer(bool) override {}
    void showProgress(int, int) override {}
    void restoreStatIcon() override {}
    void warn(std::string_view message) override { warnings.emplace_back(message); }
};
