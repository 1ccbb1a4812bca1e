// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-images-aide FOLDER: draws the pictures of the manual into FOLDER, from the
// program's own windows on the offscreen platform, so that the manual shows the windows
// as they are. The calendar is taken on Thursday 12 April 2001: the year view shows
// Easter, Ascension and their bridge, the day sheet Easter Sunday, the month view May.
// A window that is not part of the program yet is left out and named on the output.
// Exit status 0 when every picture of an existing window was written, 1 otherwise.

#include "app/program_windows.h"
#include "engine/clock.h"
#include "stats/statistics.h"
#include "ui/change_day.h"
#include "ui/desktop_calendar.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "views/help/help_window.h"
#include "views/year/year_window.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

bool Save(const QPixmap& picture, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (picture.isNull() || !picture.save(path, "PNG")) {
        std::fprintf(stderr, "calendrier-images-aide : impossible d'écrire %s\n", qUtf8Printable(path));
        return false;
    }
    std::printf("%s\n", qUtf8Printable(path));
    return true;
}

// Grabs the window that `entry` gives once `open` has shown it; a window that the
// program does not have yet is left out.
template <class Entry>
bool SaveWindow(const Entry& entry, const std::function<void()>& open, const QDir& folder,
                const QString& name)
{
    if (!entry.isConnected()) {
        std::printf("(fenêtre absente du programme : %s non dessinée)\n", qUtf8Printable(name));
        return true;
    }
    if (open)
        open();
    QApplication::processEvents();
    QWidget* window = entry();
    return window && Save(window->grab(), folder, name);
}

// The small button that marks the manual's links that open a window: a white arrow on
// the green of the titles.
QPixmap OpenButton()
{
    QPixmap button(16, 16);
    button.fill(Qt::transparent);
    QPainter p(&button);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QPainterPath arrow;
    arrow.moveTo(5.5, 3.5);
    arrow.lineTo(12, 8);
    arrow.lineTo(5.5, 12.5);
    arrow.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return button;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calendrier Perpétuel"));
    if (argc != 2) {
        std::fprintf(stderr, "Utilisation : calendrier-images-aide DOSSIER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "calendrier-images-aide : impossible de créer %s\n", argv[1]);
        return 1;
    }
    QTemporaryDir temp;
    qputenv("TEMP", temp.path().toUtf8());
    const FixedClock clock(2001, 4, 12);
    DesktopCalendar calendar(clock);
    UseCalendar(&calendar);

    ProgramWindows windows;
    YearWindow& main = windows.yearView();
    main.startUp(std::nullopt);
    main.StopClock();  // no today strip opening by itself in the middle of the pictures
    QApplication::processEvents();

    WindowHub& hub = Windows();
    bool ok = Save(OpenButton(), folder, QStringLiteral("ouvrir.png"));
    ok = Save(main.grab(), folder, QStringLiteral("annee.png")) && ok;
    ok = SaveWindow(hub.MonthWindow, [&hub] { hub.ShowMonth(YearMonth{2001, 5}); }, folder,
                    QStringLiteral("mois.png")) && ok;
    ok = SaveWindow(hub.DaySheetWindow, [] { Change_Day(DayNumberOf(15, 4, 2001)); }, folder,
                    QStringLiteral("jour.png")) && ok;
    ok = SaveWindow(hub.FirstNamesWindow, [&hub, &main] {
        hub.ShowFirstNames(main.windowIcon());
        hub.ListFirstNames(QStringLiteral("mar*"), 2, -1, -1, -1);
    }, folder, QStringLiteral("prenoms.png")) && ok;
    ok = SaveWindow(hub.StatisticsWindow, [&hub] { hub.ShowStatistics(StatYearRequest{2001}); }, folder,
                    QStringLiteral("stats.png")) && ok;
    ok = SaveWindow(hub.DayListWindow, [&hub] { hub.ListStatisticsRow(SC_Bridges); }, folder,
                    QStringLiteral("liste.png")) && ok;
    ok = SaveWindow(hub.TodayWindow, [&hub] { hub.ShowToday(); }, folder,
                    QStringLiteral("aujourdhui.png")) && ok;
    hub.ShowHelp(QStringLiteral("home"));
    QApplication::processEvents();
    ok = Save(windows.help().grab(), folder, QStringLiteral("aide.png")) && ok;

    DeleteTempFiles();
    return ok ? 0 : 1;
}
