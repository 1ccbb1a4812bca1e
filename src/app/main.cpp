#include "app/command_line_date.h"
#include "app/termination_signals.h"
#include "names/first_names_window.h"
#include "views/day/day_sheet.h"
#include "views/month/month_window.h"
#include "views/today/today_strip.h"
#include "views/year/year_window.h"

#include <QApplication>
#include <QStringList>

// The desktop calendar. Its one optional argument is the reference date; words after the
// first are part of it ("14 juillet 1789" may be given unquoted).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calendrier Perpétuel"));
    QuitOnTerminationSignals();
    const QString argument = QApplication::arguments().mid(1).join(u' ');

    Form1 window;
    ConnectDaySheet();
    ConnectMonthView();
    ConnectFirstNames();
    ConnectTodayStrip();
    window.Form_Load(ReferenceDateArgument(argument));
    return QApplication::exec();
}
