// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

// The preferences' place of the sunrise and sunset: a list of the built-in places, and a
// box for a place typed as latitude and longitude ("45.76,4.84", as calendrier-cli's --lieu
// takes it), whose clocks are those of the nearest built-in place. A choice takes effect
// at once and is kept for the next runs, or a warning says why it cannot be.
class PlaceChoice : public QWidget {
public:
    explicit PlaceChoice(QWidget* parent = nullptr);

    // Shows the calendar's place; it follows the calendar's changes by itself.
    void showPlace();

    QComboBox* placeBox() const { return m_place; }
    QLineEdit* coordinatesBox() const { return m_coordinates; }

private:
    void placeChosen(int index);
    void coordinatesTyped();

    QComboBox* m_place = nullptr;
    QLineEdit* m_coordinates = nullptr;
};
