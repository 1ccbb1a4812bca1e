#include "ui/key_preview.h"

#include "ui/key_codes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, KeyHandlers handlers)
    : QObject(window)
    , m_window(window)
    , m_handlers(std::move(handlers))
{
    // On the application, so that the window sees the key before the focused control
    // does, whichever child that is.
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    // A key unused by the focused control travels on to its parents; the window saw it
    // already when it reached the control.
    const QWidget* focus = QApplication::focusWidget();
    if (widget != focus && !(focus == nullptr && widget == m_window))
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const int shift = ShiftOf(key->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (key->isAutoRepeat() || !m_handlers.keyUp)
            return false;
        int code = KeyCodeOf(*key);
        m_handlers.keyUp(code, shift);
        return code == 0 && KeyCodeOf(*key) != 0;
    }
    // A key-down cancelled by the window still gives its key-press, as on the platform
    // the handlers were written for; the control sees neither.
    bool cancelled = false;
    int code = KeyCodeOf(*key);
    if (m_handlers.keyDown) {
        m_handlers.keyDown(code, shift);
        cancelled = code == 0 && KeyCodeOf(*key) != 0;
    }
    int ascii = KeyAsciiOf(*key);
    if (ascii != 0 && m_handlers.keyPress) {
        m_handlers.keyPress(ascii);
        cancelled = cancelled || ascii == 0;
    }
    return cancelled;
}
