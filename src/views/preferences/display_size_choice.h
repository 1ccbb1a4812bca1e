// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

// Préférences' "Taille d'affichage" list: a choice is saved for the next runs (or a
// warning says why it cannot be), then handed to `onChosen`, which makes the windows
// larger or smaller.
class DisplaySizeChoice : public QWidget {
public:
    explicit DisplaySizeChoice(QWidget* parent = nullptr);

    // Shows the size the windows have: `percent`, one of DisplaySizes.
    void showSize(int percent);

    QComboBox* sizeBox() const { return m_size; }

    std::function<void(int percent)> onChosen;

private:
    void sizeChosen(int index);

    QComboBox* m_size = nullptr;
    int m_shown = 100;
};
