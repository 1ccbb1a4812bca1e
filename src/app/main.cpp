#include "app/command_line_date.h"
#include "app/connect_windows.h"
#include "app/qt_translations.h"
#include "app/termination_signals.h"
#include "app/version_option.h"
#include "engine/whole_file.h"
#include "views/preferences/region_setting.h"
#include "views/year/year_window.h"

#include <QApplication>
#include <QStringList>

// The desktop calendar. Its one optional argument is the reference date; words after the
// first are part of it ("14 juillet 1789" may be given unquoted).
int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    if (PrintVersionIfAsked(argc, argv))
        return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calendrier Perpétuel"));
    // So that the desktop matches the windows with calendrier.desktop, its name and icon.
    QApplication::setDesktopFileName(QStringLiteral("calendrier"));
    InstallQtFrenchTranslations(app);
    QuitOnTerminationSignals();
    const QString argument = QApplication::arguments().mid(1).join(u' ');

    LoadRegionSetting();
    Form1 window;
    ConnectWindows(&window);
    window.Form_Load(ReferenceDateArgument(argument));
    return QApplication::exec();
}
