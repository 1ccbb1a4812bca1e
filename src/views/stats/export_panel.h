// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// The day list's export panel: a borderless frame that, opened from the keyboard, holds the
// keyboard itself and shows it with a dotted frame. Space there is still the today strip's;
// Tab goes on to its first button.
class ExportPanel : public QFrame {
public:
    explicit ExportPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
