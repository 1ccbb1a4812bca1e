// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line_date.h"
#include "app/command_line_options.h"
#include "app/display_check.h"
#include "app/qt_translations.h"
#include "app/screen_fit.h"
#include "app/single_instance.h"
#include "app/sized_program_windows.h"
#include "app/termination_signals.h"
#include "engine/clock.h"
#include "engine/whole_file.h"
#include "program_version.h"
#include "ui/desktop_calendar.h"
#include "views/preferences/display_size_setting.h"
#include "views/preferences/place_setting.h"
#include "views/preferences/region_setting.h"

#include <QApplication>
#include <QStringList>

#include <memory>
#include <optional>

// The desktop calendar. --help and --version are answered before the display is opened;
// the other arguments are the reference date, words after the first part of it
// ("14 juillet 1789" may be given unquoted). A launch while the program runs in the same
// session shows that program's year view, on the date given, and ends.
int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    if (const std::optional<int> status = AnswerCommandLineOptions(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> app = MakeApplicationOrExit(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calendrier Perpétuel"));
    // So that the desktop matches the windows with the desktop entry, its name and icon.
    QApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    InstallQtFrenchTranslations(*app);
    QuitOnTerminationSignals();
    const QString argument = QApplication::arguments().mid(1).join(u' ');

    const std::optional<CivilDate> date = ReferenceDateArgument(argument);
    if (AskRunningProgramToShow(date))
        return 0;

    const SystemClock clock;
    DesktopCalendar calendar(clock, LoadRegionSetting(), LoadPlaceSetting());
    UseCalendar(&calendar);
    const WindowsFitTheScreen fit;
    SizedProgramWindows windows(date, LoadDisplaySizeSetting());
    AnswerLaterLaunches(&windows);
    return QApplication::exec();
}
