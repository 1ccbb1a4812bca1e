// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/key_preview.h"

#include "ui/key_codes.h"
#include "ui/shared_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <map>
#include <utility>

namespace {

// A physical key: its scan code, which its key-up repeats whatever the modifiers did in
// between; Qt's key code for events without one (synthesised ones).
using KeyIdentity = std::pair<quint32, int>;

KeyIdentity IdentityOf(const QKeyEvent& key)
{
    return key.nativeScanCode() != 0 ? KeyIdentity{key.nativeScanCode(), 0}
                                     : KeyIdentity{0, key.key()};
}

// The keys that are down: the window whose preview saw each go down, and whether that
// window handled it (cancelled its key-down or key-press). Shared by every preview.
struct KeyDown {
    QPointer<QWidget> window;
    bool handled = false;
};

std::map<KeyIdentity, KeyDown>& KeysDown()
{
    static std::map<KeyIdentity, KeyDown> keys;
    return keys;
}

// The focused button, when the key presses it (ui/shared_keys.h): the window sees neither
// the key's way down nor its way up.
QAbstractButton* PressedButton(const QKeyEvent& key, QWidget* focus)
{
    auto* button = qobject_cast<QAbstractButton*>(focus);
    if (SharedKeyOf(KeyCodeOf(key), ShiftOf(key.modifiers()), button != nullptr) != SharedKey::PressButton)
        return nullptr;
    return button;
}

}  // namespace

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
    if (!widget)
        return false;
    // A key unused by the focused control travels on to its parents; the window saw it
    // already when it reached the control.
    QWidget* focus = QApplication::focusWidget();
    if (widget != focus && !(focus == nullptr && widget == widget->window()))
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (QAbstractButton* button = PressedButton(*key, focus)) {
        // A button presses itself on Space; on Return only in a dialog, and these windows
        // are none.
        if (KeyCodeOf(*key) != KeyCodes::Enter)
            return false;
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            button->click();
        return true;
    }
    const KeyIdentity identity = IdentityOf(*key);
    const auto down = KeysDown().find(identity);
    const bool downHere = down != KeysDown().end() && down->second.window == m_window;
    if (widget->window() != m_window) {
        // The key went down in another window: its key-up is no longer this window's.
        if (downHere && event->type() == QEvent::KeyPress)
            KeysDown().erase(down);
        return false;
    }

    const int shift = ShiftOf(key->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (key->isAutoRepeat())
            return false;
        const bool ownKeyUp = downHere && !down->second.handled;
        if (downHere)
            KeysDown().erase(down);
        if (!ownKeyUp)
            return true;
        if (!m_handlers.onKeyUp)
            return false;
        int code = KeyCodeOf(*key);
        m_handlers.onKeyUp(code, shift);
        return code == 0 && KeyCodeOf(*key) != 0;
    }
    // A key-down cancelled by the window still gives its key-press, as on the platform
    // the handlers were written for; the control sees neither.
    bool cancelled = false;
    int code = KeyCodeOf(*key);
    if (m_handlers.onKeyDown) {
        m_handlers.onKeyDown(code, shift);
        cancelled = code == 0 && KeyCodeOf(*key) != 0;
    }
    int ascii = KeyAsciiOf(*key);
    if (ascii != 0 && m_handlers.onKeyPress) {
        m_handlers.onKeyPress(ascii);
        cancelled = cancelled || ascii == 0;
    }
    // Found again: the handlers may have opened windows, whose previews took part.
    KeysDown()[identity] = {m_window, cancelled};
    return cancelled;
}
