// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_line_date.h"
#include "drawing/twips.h"
#include "engine/clock.h"
#include "ui/clickable_label.h"
#include "ui/day_selection.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "views/year/year_window.h"
#include "test_calendar.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The texts of the month titles the window shows, left to right.
inline std::vector<QString> visibleTitles(const YearWindow& w)
{
    std::vector<QString> titles;
    for (int c = 0; c < 12 && w.monthTitle(c); ++c)
        if (w.monthTitle(c)->isVisible())
            titles.push_back(w.monthTitle(c)->text());
    return titles;
}

// A main window on the offscreen platform, on a fixed today (Saturday 12 December 2026),
// with its temporary folder in a private test folder and every text it prints recorded.
struct YearWindowTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};
    QTemporaryDir tempBase;
    std::unique_ptr<YearWindow> w;
    std::vector<Surface::PrintRecord> printed;

    void SetUp() override
    {
        ASSERT_TRUE(tempBase.isValid());
        qputenv("TEMP", tempBase.path().toUtf8());
        Selection().clear();
        w = std::make_unique<YearWindow>();
        w->surface().setPrintTrace([this](const Surface::PrintRecord& r) { printed.push_back(r); });
    }
    void TearDown() override
    {
        w.reset();
        Windows() = WindowHub{};  // the fakes a test put there
        DeleteTempFiles();
        Selection().clear();
        qunsetenv("TEMP");
        // A test that quit the program (Esc) leaves Qt's request to quit standing, which
        // would end every message box of the next tests at once: one turn of the main
        // loop clears it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // Starts the window as the program does, with a command-line argument.
    void load(const QString& argument = QString())
    {
        w->startUp(ReferenceDateArgument(argument));
        QApplication::processEvents();
    }
    // Draws the shown page again with a fresh record of the texts.
    void redraw()
    {
        printed.clear();
        w->Draw_Year(w->PageIndex());
    }
    // The texts printed with their top-left corner at (x, y), in order.
    std::vector<Surface::PrintRecord> printedAt(double y, double x1, double x2) const
    {
        std::vector<Surface::PrintRecord> found;
        for (const auto& r : printed) {
            if (std::abs(r.y - y) < 0.5 && r.x >= x1 - 0.5 && r.x <= x2 + 0.5)
                found.push_back(r);
        }
        return found;
    }
    // The colour the window shows at a point: its drawing and the selected day's bar.
    QColor pixelAt(double x, double y) const
    {
        return w->shownSurface()->pointColor(x, y);
    }
    // Whether any pixel of the twips rectangle has exactly colour c.
    bool hasColour(double x1, double y1, double x2, double y2, const QColor& c) const
    {
        const auto shown = w->shownSurface();
        for (double y = y1; y < y2; y += PixelsToTwips(1))
            for (double x = x1; x < x2; x += PixelsToTwips(1))
                if (shown->pointColor(x, y) == c)
                    return true;
        return false;
    }
    // Resizes the window to an outer size in twips, its frame included.
    void resizeTo(double width, double height)
    {
        const QSize frame = w->frameGeometry().size() - w->size();
        w->resize(TwipsToPixels(width) - frame.width(), TwipsToPixels(height) - frame.height());
        QApplication::processEvents();
    }
};
