// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

// The button that steps the year grid's display options (week numbers, frames) from the
// keyboard, as a click beside the days does with the mouse. It is seen only while it has
// the focus, so the window looks as designed, and lets clicks through to the window.
class GridOptionsButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit GridOptionsButton(QWidget* parent);

    // Names the options shown now (SHOW_WEEKS | SHOW_FRAMES), for the eye and the ear.
    void showOptions(int displayOptions);

protected:
    void paintEvent(QPaintEvent* event) override;
};
