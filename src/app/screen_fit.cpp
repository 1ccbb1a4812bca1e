// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The title bar and borders the window manager adds around `window`. A window is framed
// only after it is first shown: until then, the frame of another of the program's
// windows, as the window manager frames them alike.
QMargins FrameOf(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins own = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (!own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !other->windowHandle() ||
            (other->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const QMargins framed = other->windowHandle()->frameMargins();
        if (!framed.isNull())
            return framed;
    }
    return {};
}

// Whether the window manager has framed `window`, or it is a window without a frame.
bool HasItsFrame(const QWidget* window)
{
    return (window->windowFlags() & Qt::FramelessWindowHint) || !window->windowHandle()->frameMargins().isNull();
}

// A window of the program's own, not a list's pop-up or a tooltip.
bool IsFittedWindow(const QWidget* widget)
{
    return widget->isWindow() && widget->isVisible() && widget->windowType() != Qt::Popup &&
           widget->windowType() != Qt::ToolTip;
}

// Fits `window` with its own frame once the window manager has framed it. A busy window
// manager may frame a window after its first exposure, and nothing tells the program when
// it does: the frame is looked for again every 50 ms, two seconds at most. A window that
// has just been framed has not been dragged by the user: it is placed inside as well.
constexpr int FramingTries = 40;

void FitOnceFramed(QPointer<QWidget> window, int triesLeft)
{
    if (!window || !IsFittedWindow(window))
        return;
    if (!HasItsFrame(window) && triesLeft > 0) {
        QTimer::singleShot(50, window, [window, triesLeft] { FitOnceFramed(window, triesLeft - 1); });
        return;
    }
    FitToScreen(window, true);
}

}  // namespace

void FitToScreen(QWidget* window, bool placeInside)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QMargins frame = FrameOf(window);
    // At a fractional scale the frame's margins and the window's place are rounded to whole
    // logical pixels: a pixel more on each side.
    if (window->devicePixelRatioF() != std::floor(window->devicePixelRatioF()))
        frame += QMargins(1, 1, 1, 1);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize fitted = window->size().boundedTo(room.size() - frameSize);
    const bool resized = fitted != window->size();
    if (resized) {
        window->setMinimumSize(window->minimumSize().boundedTo(fitted));
        window->resize(fitted);
    }
    if (!placeInside && !resized)
        return;
    const QRect outer = window->geometry().marginsAdded(frame);
    const int x = std::clamp(outer.x(), room.left(), std::max(room.left(), room.x() + room.width() - outer.width()));
    const int y = std::clamp(outer.y(), room.top(), std::max(room.top(), room.y() + room.height() - outer.height()));
    // Placed by its inside, which the window manager leaves where it is asked to put it,
    // framed or not yet.
    if (x != outer.x() || y != outer.y())
        window->setGeometry(QRect(QPoint(x + frame.left(), y + frame.top()), window->size()));
}

WindowsFitTheScreen::WindowsFitTheScreen()
{
    qApp->installEventFilter(this);
}

WindowsFitTheScreen::~WindowsFitTheScreen()
{
    qApp->removeEventFilter(this);
}

bool WindowsFitTheScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Set from a window's show to its first exposure, when it is framed.
    static const char* const BeingFramed = "calendrierBeingFramed";
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        // Placed inside only where the program places it: the window manager places the
        // others, and a window the user drags half off the screen stays there.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && IsFittedWindow(widget)) {
            const bool shown = event->type() == QEvent::Show;
            if (shown)
                widget->setProperty(BeingFramed, true);
            FitToScreen(widget, shown && widget->testAttribute(Qt::WA_Moved));
        }
        break;
    case QEvent::Expose:
        // Once framed, the window is fitted again with its own frame.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == watched && IsFittedWindow(widget) && widget->property(BeingFramed).toBool()) {
                widget->setProperty(BeingFramed, false);
                FitOnceFramed(widget, FramingTries);
            }
        }
        break;
    default:
        break;
    }
    return false;
}
