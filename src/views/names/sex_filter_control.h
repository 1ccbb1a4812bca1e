// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/clickable_label.h"

// The first-name window's sex filter: a picture that steps through its three filters on a
// click (forward with the left button, back with the others) and, as a button would, takes
// the focus with Tab and steps forward on Space or Return. Screen readers see a button
// named after the filter shown ("Sexe : hommes"), told of each change of that name.
class SexFilterControl : public ClickableLabel {
public:
    explicit SexFilterControl(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
