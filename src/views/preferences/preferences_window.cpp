// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/preferences_window.h"

#include "engine/region.h"
#include "ui/desktop_calendar.h"
#include "ui/fixed_look.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/lazy_window.h"
#include "ui/shared_keys.h"
#include "ui/message_box.h"
#include "ui/painted_items.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"
#include "views/preferences/display_size_choice.h"
#include "views/preferences/list_value_accessible.h"
#include "views/preferences/place_choice.h"
#include "views/preferences/region_setting.h"

#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString NameOf(const RegionNames& region)
{
    // The name is taken with its size rather than read up to a terminating zero.
    return QString::fromUtf8(region.name.data(), static_cast<qsizetype>(region.name.size()));
}

}  // namespace

PreferencesWindow::PreferencesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    UseFixedLook(this);
    setWindowTitle(QStringLiteral("Préférences"));

    auto* label = new QLabel(QStringLiteral("Jours fériés de la région :"), this);
    m_region = new QComboBox(this);
    m_region->setObjectName(QStringLiteral("Region"));
    m_region->setAccessibleName(QStringLiteral("Région des jours fériés"));
    // The list's rows follow RegionTable's order, which showPreferences and regionChosen rely on
    // to turn an index into a region and back.
    for (const RegionNames& region : RegionTable)
        m_region->addItem(NameOf(region));
    label->setBuddy(m_region);
    auto* note = new QLabel(QStringLiteral("Les jours fériés propres à la région s'ajoutent à ceux\n"
                                           "de la métropole dans toutes les fenêtres."),
                            this);
    m_place = new PlaceChoice(this);
    m_displaySize = new DisplaySizeChoice(this);
    m_close = new QPushButton(QStringLiteral("Fermer"), this);
    m_close->setAccessibleName(QStringLiteral("Fermer les préférences"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_region);
    layout->addWidget(note);
    // A gap one text line high sets the place and size choices apart from the region.
    layout->addSpacing(note->fontMetrics().height());
    layout->addWidget(m_place);
    layout->addSpacing(note->fontMetrics().height());
    layout->addWidget(m_displaySize);
    layout->addLayout(buttons);
    // The window keeps the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Bound to activated, which Qt emits only for the user's choice, so showPreferences setting
    // the index never saves the region again.
    connect(m_region, &QComboBox::activated, this, [this](int index) { regionChosen(index); });
    // Each of the three lists, including those inside the place and size panels, is named to
    // screen readers with its current entry.
    for (QComboBox* box : {m_region, m_place->placeBox(), m_displaySize->sizeBox()})
        tellListToScreenReaders(box);
    connect(m_close, &QPushButton::clicked, this, [this] { close(); });
    // Three key handlers: the close keys, the shared quit key read as a character, and the shared
    // help key, which opens the help under the pref topic.
    new KeyPreview(this, {
        [this](int& keyCode, int shift) { HandleCloseKey(this, keyCode, shift, [this] { close(); }); },
        [](int& keyAscii) {
            if (SharedKeyOf(keyAscii) == SharedKey::Quit)
                Windows().Quit();
        },
        [](int& keyCode, int) {
            if (SharedKeyOf(keyCode) == SharedKey::Help)
                Windows().ShowHelp(QStringLiteral("pref"));
        },
    });
}

void PreferencesWindow::tellListToScreenReaders(QComboBox* box)
{
    // A screen reader says a list box's label and role, and again when its value changes:
    // the label's name holds the entry ("Jours fériés de la région : Alsace-Moselle"),
    // and each change is told as a new value of the list.
    ReadListAsValue(box);
    QLabel* label = nullptr;
    // findChildren searches the whole tree, so a label inside the place or size panel whose buddy
    // is the box counts too; the last match wins.
    for (QLabel* each : findChildren<QLabel*>()) {
        if (each->buddy() == box)
            label = each;
    }
    auto tell = [box, label] {
        if (label)
            label->setAccessibleName(label->text() + u' ' + box->currentText());
        QAccessibleValueChangeEvent changed(box, box->currentText());
        TellScreenReaders(&changed);
    };
    connect(box, &QComboBox::currentIndexChanged, this, tell);
    // Told once now, so the label's name holds the entry before any change.
    tell();
}

void PreferencesWindow::showPreferences()
{
    const Region shown = TheCalendar().region();
    // If the calendar's region is missing from the table, the list keeps the entry it had.
    for (int i = 0; i < static_cast<int>(RegionTable.size()); ++i) {
        if (RegionTable[static_cast<std::size_t>(i)].region == shown)
            m_region->setCurrentIndex(i);
    }
    m_place->showPlace();
    BringToFront(this);
}

void PreferencesWindow::regionChosen(int index)
{
    // Rejects -1 and indices past the table.
    if (index < 0 || index >= static_cast<int>(RegionTable.size()))
        return;
    const Region region = RegionTable[static_cast<std::size_t>(index)].region;
    // Choosing the region already shown neither redraws the views nor rewrites the settings file.
    if (region == TheCalendar().region())
        return;
    const QString notSaved = ChooseRegion(region);  // the views draw again
    if (!notSaved.isEmpty())
        ShowWarning(notSaved, this);
}

void ConnectPreferences(QObject* owner, LazyWindow<PreferencesWindow>& preferences)
{
    WindowHub& hub = Windows();
    // Both entries capture `preferences` by reference; `owner` holds it, so it outlives them.
    // Asking for the window through either entry makes it on first use.
    hub.ShowPreferences.connect(owner, [&preferences] { preferences.get().showPreferences(); });
    hub.PreferencesWindow.connect(owner, [&preferences]() -> QWidget* { return &preferences.get(); });
}

void ConnectDisplaySize(LazyWindow<PreferencesWindow>& preferences, int percent,
                        std::function<void(int percent)> resize)
{
    // percent and resize are kept in the onMade step, which sets the window's size choice and its
    // callback on the window made.
    preferences.onMade = [percent, resize = std::move(resize)](PreferencesWindow& made) {
        made.displaySizeChoice()->showSize(percent);
        made.displaySizeChoice()->onChosen = resize;
    };
}
