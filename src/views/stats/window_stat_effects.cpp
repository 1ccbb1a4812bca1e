#include "views/stats/window_stat_effects.h"

#include "drawing/moon_pictures.h"
#include "ui/message_box.h"
#include "ui/window_hub.h"

#include <QApplication>

WindowStatEffects::WindowStatEffects(QWidget* statWindow)
    : m_statWindow(statWindow)
{
}

WindowStatEffects::~WindowStatEffects()
{
    setBusyPointer(false);
}

void WindowStatEffects::setBusyPointer(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WindowStatEffects::showStatIconFrame(int frame)
{
    if (m_statWindow)
        m_statWindow->setWindowIcon(Image1(frame));
}

void WindowStatEffects::restoreStatIcon()
{
    if (m_statWindow && Windows().mainWindow)
        m_statWindow->setWindowIcon(Windows().mainWindow->windowIcon());
}

void WindowStatEffects::warn(std::string_view message)
{
    ShowWarning(QString::fromUtf8(message.data(), qsizetype(message.size())));
}
