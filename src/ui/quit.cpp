#include "ui/quit.h"

#include "ui/temp_folder.h"

#include <QApplication>

void QuitProgram()
{
    DeleteTempFiles();
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
