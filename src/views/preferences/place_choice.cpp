// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/place_choice.h"

#include "engine/place.h"
#include "ui/desktop_calendar.h"
#include "ui/message_box.h"
#include "views/preferences/place_setting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <optional>

namespace {

int BuiltInCount()
{
    return static_cast<int>(PlaceTable().size());
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Choose(const std::optional<Place>& place, QWidget* parent)
{
    const QString notSaved = ChoosePlace(place);  // the views draw again
    if (!notSaved.isEmpty())
        ShowWarning(notSaved, parent);
}

}  // namespace

PlaceChoice::PlaceChoice(QWidget* parent)
    : QWidget(parent)
{
    auto* label = new QLabel(QStringLiteral("Lever et coucher du soleil à :"), this);
    m_place = new QComboBox(this);
    m_place->setObjectName(QStringLiteral("Place"));
    m_place->setAccessibleName(QStringLiteral("Lieu du lever et du coucher du soleil"));
    for (const Place& place : PlaceTable())
        m_place->addItem(FromUtf8(place.name));
    // The last entry stands for a place typed in the box below.
    m_place->addItem(QStringLiteral("Latitude et longitude saisies"));
    label->setBuddy(m_place);

    auto* typedLabel = new QLabel(QStringLiteral("Ou latitude,longitude :"), this);
    m_coordinates = new QLineEdit(this);
    m_coordinates->setObjectName(QStringLiteral("Coordinates"));
    m_coordinates->setAccessibleName(QStringLiteral("Latitude et longitude du lieu"));
    m_coordinates->setPlaceholderText(QStringLiteral("48.86,2.35"));
    typedLabel->setBuddy(m_coordinates);
    auto* note = new QLabel(QStringLiteral("En degrés, avec un point, nord et est positifs, puis Entrée ;\n"
                                           "l'heure est celle du lieu de la liste le plus proche."),
                            this);

    auto* typed = new QHBoxLayout;
    typed->addWidget(typedLabel);
    typed->addWidget(m_coordinates);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_place);
    layout->addLayout(typed);
    layout->addWidget(note);

    connect(m_place, &QComboBox::activated, this, [this](int index) { placeChosen(index); });
    connect(m_coordinates, &QLineEdit::editingFinished, this, [this] { coordinatesTyped(); });
    connect(&TheCalendar(), &DesktopCalendar::placeChanged, this, [this] { showPlace(); });
    showPlace();
}

void PlaceChoice::showPlace()
{
    const Place& shown = TheCalendar().place();
    int index = BuiltInCount();
    for (int i = 0; i < BuiltInCount(); ++i) {
        if (PlaceTable()[static_cast<std::size_t>(i)] == shown)
            index = i;
    }
    m_place->setCurrentIndex(index);
    // A built-in place leaves the box to the example of its placeholder.
    m_coordinates->setText(index == BuiltInCount() ? QString::fromStdString(PlaceKey(shown)) : QString());
}

void PlaceChoice::placeChosen(int index)
{
    if (index == BuiltInCount()) {
        // Nothing changes until coordinates are typed in the box.
        m_coordinates->setFocus();
        m_coordinates->selectAll();
        return;
    }
    if (index < 0 || index >= BuiltInCount())
        return;
    const Place& place = PlaceTable()[static_cast<std::size_t>(index)];
    if (place == TheCalendar().place())
        return;
    Choose(place, this);
}

void PlaceChoice::coordinatesTyped()
{
    QString typed = m_coordinates->text();
    typed.remove(u' ');
    const Place& shown = TheCalendar().place();
    if (typed.isEmpty() || (shown.key.empty() && typed == QString::fromStdString(PlaceKey(shown)))) {
        showPlace();
        return;
    }
    const std::optional<Place> place = PlaceOfKey(typed.toStdString());
    if (!place) {
        // Shown again first, so that the warning taking the focus finishes nothing more.
        showPlace();
        ShowWarning(QStringLiteral("« %1 » n'est pas un lieu : tapez la latitude et la longitude en degrés,\n"
                                   "séparées par une virgule, avec un point pour les décimales\n"
                                   "(48.86,2.35 pour Paris) ; la latitude va de -90 à 90, la longitude\n"
                                   "de -180 à 180, toutes deux positives au nord et à l'est.")
                        .arg(typed),
                    this);
        return;
    }
    Choose(place, this);
    showPlace();
}
