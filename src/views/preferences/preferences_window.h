// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/lazy_window.h"

#include <QWidget>

#include <functional>

class DisplaySizeChoice;
class PlaceChoice;
class QComboBox;
class QPushButton;

// The "Préférences" window: the region whose holidays every view shows, the place of the
// sunrise and sunset (views/preferences/place_choice.h) and the windows' display size
// (views/preferences/display_size_choice.h). A choice takes
// effect at once (every open view draws again) and is kept for the next runs, or a warning
// says why it cannot be. Made on first use (F9 in the year view, the about box, the
// manual), then shown and hidden.
class PreferencesWindow : public QWidget {
public:
    explicit PreferencesWindow(QWidget* parent = nullptr);

    // Shows the window, its list on the region shown, in front of the others.
    void showPreferences();

    QComboBox* regionBox() const { return m_region; }
    PlaceChoice* placeChoice() const { return m_place; }
    DisplaySizeChoice* displaySizeChoice() const { return m_displaySize; }

private:
    void regionChosen(int index);
    // Keeps screen readers told of the entry the list `box` shows.
    void tellListToScreenReaders(QComboBox* box);

    QComboBox* m_region = nullptr;
    PlaceChoice* m_place = nullptr;
    DisplaySizeChoice* m_displaySize = nullptr;
    QPushButton* m_close = nullptr;
};

// Puts the window's entries in the window hub; the window, `preferences`, is made on first
// use. The entries are owned by `owner`, which holds `preferences`.
void ConnectPreferences(QObject* owner, LazyWindow<PreferencesWindow>& preferences);

// The windows are shown at `percent` of their size; a size chosen in the window, once
// saved, goes to `resize`.
void ConnectDisplaySize(LazyWindow<PreferencesWindow>& preferences, int percent,
                        std::function<void(int percent)> resize);
