// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Lets a window see every key before the control that has the focus, as its key-down,
// key-press and key-up handlers. A handler cancels the key by setting its code to 0;
// the control then never sees it (a cancelled key-down still gives its key-press).
// Auto-repeat gives key-downs and key-presses but only the one final key-up.
//
// A key-up belongs to the key-down it ends: the window's key-up handler sees it only when
// the same window saw that key-down and cancelled neither it nor its key-press. A key the
// window handled on its way down (Space, which shows or hides the today strip) is thus
// finished there, and a key that went down in one window and comes up in another (the
// focus moved between the two) acts in neither on its way up; the control does not see
// such a key-up either.
//
// Space and Return go straight to a button that has the focus: the window sees neither.
struct KeyHandlers {
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;
};

class KeyPreview : public QObject {
public:
    // Watches the keys of `window` and its children; lives as long as the window.
    KeyPreview(QWidget* window, KeyHandlers handlers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    KeyHandlers m_handlers;
};
