// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/today/today_strip.h"

#include "ui/desktop_calendar.h"
#include "ui/fixed_look.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/lazy_window.h"
#include "ui/shared_keys.h"
#include "ui/shared_state.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"
#include "drawing/bridge_picture.h"
#include "drawing/fonts.h"
#include "drawing/moon_glyph.h"
#include "drawing/moon_pictures.h"
#include "drawing/qbcolor.h"
#include "drawing/twips.h"
#include "engine/day_info.h"
#include "engine/almanac_text.h"
#include "engine/day_label.h"
#include "engine/tables.h"
#include "engine/sun.h"
#include "engine/year.h"
#include "icons/icon_cache.h"
#include "ui/icon_pictures.h"
#include "views/today/clock_face.h"
#include "today/next_phase.h"

#include <QFrame>
#include <QLabel>

namespace {

const QColor StripColor(255, 192, 255);
const QColor ClockColor(0, 0, 128);

// The strip's place and size on the screen, and the clock box's units, in twips.
constexpr double FormLeft = 2175;
constexpr double FormTop = 1830;
constexpr double FormWidth = 5490;
constexpr double FormHeight = 1530;
constexpr double MontreTwipsPerUnit = 0.9954545;

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    widget->setPalette(p);
}

// "Lundi 15 Janvier".
QString DateLine(const DayInfo& info)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(WeekdayNames[std::size_t(info.Weekday)]))
        .arg(info.Day)
        .arg(QString::fromUtf8(MonthNames[std::size_t(info.Month)]));
}

// A day's text in the day's colour, in italics for a feast.
void ShowDay(QLabel* label, const QString& text, int colorFlags, int flags)
{
    QFont font = label->font();
    font.setItalic((flags & DF_FEAST) != 0);
    label->setFont(font);
    SetTextColor(label, ColorOf(Day_Color(colorFlags)));
    label->setText(text);
}

SurfaceWidget* MakeMoonBox(QWidget* parent, const QString& name, double left, double top,
                           double width, double height)
{
    auto* box = new SurfaceWidget(parent);
    box->setObjectName(name);
    PlaceAt(box, left, top, width, height);
    box->setBackColor(StripColor);
    // The crescents are cut out with the fill colour: the strip's, so that they show.
    box->surface().setFillColor(StripColor);
    return box;
}

}  // namespace

TodayStrip::TodayStrip(QWidget* parent)
    : SurfaceWidget(parent, Qt::Window)
{
    // The strip opens by itself at the clock's first tick, and Space shows it from the
    // window the user types in: neither takes the keyboard from that window. A click on
    // the strip, or the manual's link to it, still gives it the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    UseFixedLook(this);
    setBackColor(StripColor);
    surface().setFillColor(StripColor);
    setFixedSize(TwipsRect(0, 0, FormWidth, FormHeight).size());
    MoveTo(this, FormLeft, FormTop);
    createControls();
    // The sun's times are the place's: they change with it, shown or not.
    connect(&TheCalendar(), &DesktopCalendar::placeChanged, this, [this] { showSun(); });

    new KeyPreview(this, {
        [this](int& keyCode, int shift) {
            // Hidden as by Space, which stops the clock.
            if (!HandleCloseKey(this, keyCode, shift, [this] { ToggleTodayStrip(); }))
                keyDown(keyCode);
        },
        [](int& keyAscii) {
            if (SharedKeyOf(keyAscii) == SharedKey::Quit)
                Windows().Quit();
        },
        [this](int& keyCode, int) { keyUp(keyCode); },
    });
}

void ConnectTodayStrip(QObject* owner, LazyWindow<TodayStrip>& strip)
{
    WindowHub& hub = Windows();
    hub.ShowToday.connect(owner, [&strip] { strip.get().ShowToday(); });
    hub.ShowTime.connect(owner, [&strip] {
        if (TodayStrip* window = strip.ifMade())
            window->ShowTime();
    });
    hub.ToggleTodayStrip.connect(owner, [&strip] { strip.get().ToggleTodayStrip(); });
    hub.TodayStripVisible.connect(owner, [&strip] { return strip.isVisible(); });
    hub.TodayWindow.connect(owner, [&strip]() -> QWidget* { return &strip.get(); });
}

QLabel* TodayStrip::addLabel(const QString& name, double left, double top, double width,
                        double height)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    PlaceAt(label, left, top, width, height);
    return label;
}

void TodayStrip::createControls()
{
    // Made in the order in which they lie on each other, the moon boxes on top.
    m_clockFace = new SurfaceWidget(this);
    m_clockFace->setObjectName(QStringLiteral("Montre"));
    m_clockFace->setAccessibleName(QStringLiteral("Horloge"));
    PlaceAt(m_clockFace, 0, 240, 1100, 1100);
    m_clockFace->setBackColor(StripColor);
    Surface& clock = m_clockFace->surface();
    clock.setScale(0, 0, MontreTwipsPerUnit, MontreTwipsPerUnit);
    clock.setForeColor(ClockColor);
    clock.setFontName(QStringLiteral("Arial"));
    clock.setFontSize(12);
    clock.setFontBold(true);
    // Smooth hands; the geometry stays the clock's own.
    clock.setAntialiased(true);

    m_dayIcon = addLabel(QStringLiteral("Ikon7"), 1320, 240, 495, 495);
    m_dayIcon->setAccessibleName(QStringLiteral("Icône du jour"));

    m_datum[0] = addLabel(QStringLiteral("Datum_0"), 1800, 240, 3015, 495);
    m_datum[0]->setFont(ArialFont(9.75, true));
    m_datum[1] = addLabel(QStringLiteral("Datum_1"), 1800, 960, 3015, 430);
    m_datum[1]->setFont(FontOf(QStringLiteral("Arial Narrow"), 8.25));

    m_pont[0] = addLabel(QStringLiteral("Pont_0"), 1920, 480, 270, 270);
    m_pont[0]->setPixmap(QPixmap::fromImage(BridgePicture(TwipsToPixels(270))));
    m_pont[1] = addLabel(QStringLiteral("Pont_1"), 1920, 1080, 270, 270);
    m_pont[0]->setAccessibleName(QStringLiteral("Pont aujourd'hui"));
    m_pont[1]->setAccessibleName(QStringLiteral("Pont demain"));
    for (QLabel* pont : m_pont)
        pont->hide();

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(TwipsToPixels(2200), TwipsToPixels(840),
                       TwipsToPixels(4400) - TwipsToPixels(2200), 1);
    line1->setAutoFillBackground(true);
    QPalette black = line1->palette();
    black.setColor(QPalette::Window, Qt::black);
    line1->setPalette(black);

    m_nextPhaseCaption = addLabel(QStringLiteral("Lune7_0"), 4800, 285, 600, 405);
    m_nextPhaseCaption->setFont(ArialFont(8.25));
    m_moonPhases[0] = MakeMoonBox(this, QStringLiteral("Lunic7_0"), 4680, 240, 615, 495);
    m_moonPhases[1] = MakeMoonBox(this, QStringLiteral("Lunic7_1"), 4680, 960, 495, 375);
    m_moonPhases[0]->setAccessibleName(QStringLiteral("Phase de la lune aujourd'hui"));
    m_moonPhases[1]->setAccessibleName(QStringLiteral("Phase de la lune demain"));

    // Today's sunrise and sunset, in the free band above today's date.
    m_sunTimes = addLabel(QStringLiteral("Soleil"), 1800, 0, 3015, 240);
    m_sunTimes->setAlignment(Qt::AlignCenter);
    m_sunTimes->setWordWrap(false);
    m_sunTimes->setFont(FontOf(QStringLiteral("Arial Narrow"), 8.25));
    SetTextColor(m_sunTimes, ClockColor);
}

// "Soleil : lever 8 h 41, coucher 16 h 56"; the place, how its clocks are read and the
// day's length in the tool tip.
void TodayStrip::showSun()
{
    const Place& place = TheCalendar().place();
    const SunDay sun = SunOf(TheCalendar().today(), place);
    m_sunTimes->setText(QStringLiteral("Soleil : ") + QString::fromStdString(SunTimesText(sun)));
    QString whole;
    for (const std::string& line : SunLines(sun, place))
        whole += QString::fromStdString(line).trimmed() + u' ';
    m_sunTimes->setToolTip(whole.trimmed());
}

void TodayStrip::ShowToday()
{
    surface().clear();
    const DayNumber t = TheCalendar().today();

    // The strip shows first, one second after start-up: the icon store is unpacked here,
    // and later calls return at once.
    Windows().ExtractIcons(ExtractUnpack);
    LabelIconSlot icon(m_dayIcon);
    DayInfo today;
    today.IconTarget = &icon;
    FillDayInfo(t, TheCalendar().context(), today);
    setWindowIcon(MoonIcon(today.PhaseEighth));
    const QString todayLine = DateLine(today);
    setWindowTitle(todayLine);
    ShowDay(m_datum[0], todayLine + u'\n' + QString::fromStdString(today.Label),
            today.Flags & ~DF_TODAY, today.Flags);

    const std::optional<PhaseDay> next =
        today.PhaseCode == 0 ? NextPhaseAfter(t) : std::optional<PhaseDay>();

    m_dayIcon->setToolTip(QString::fromStdString(today.IconTip));
    m_moonPhases[0]->setToolTip(QString::fromStdString(today.PhaseTime));
    m_pont[0]->setVisible(today.IsBridge);
    showSun();

    // Tomorrow; on 31 December 5000 there is none and its line stays empty.
    int tomorrowCode = 0;
    if (t < LastDayNumber) {
        DayInfo tomorrow;
        FillDayInfo(t + 1, TheCalendar().context(), tomorrow);
        ShowDay(m_datum[1],
                QStringLiteral("Demain : ") + DateLine(tomorrow) + u'\n' +
                    QString::fromStdString(tomorrow.Label),
                tomorrow.Flags, tomorrow.Flags);
        m_moonPhases[1]->setToolTip(QString::fromStdString(tomorrow.PhaseTime));
        if (tomorrow.IsBridge)
            m_pont[1]->setPixmap(m_pont[0]->pixmap());
        m_pont[1]->setVisible(tomorrow.IsBridge);
        tomorrowCode = tomorrow.PhaseCode;
    } else {
        m_datum[1]->clear();
        m_moonPhases[1]->setToolTip(QString());
        m_pont[1]->hide();
    }

    // Today's moon: the glyph of its phase, or the date of the next one. From 20 December
    // 5000 on no next phase is looked for and the caption stays empty.
    if (today.PhaseCode != 0) {
        m_moonPhases[0]->surface().clear();
        Moon_Glyph(m_moonPhases[0]->surface(), 200, 200, 160, today.PhaseCode, 0, 0);
        m_moonPhases[0]->update();
    } else {
        m_nextPhaseCaption->setText(next ? QString::fromStdString(NextPhaseCaption(*next)) : QString());
    }
    m_nextPhaseCaption->setVisible(today.PhaseCode == 0);
    m_moonPhases[0]->setVisible(today.PhaseCode != 0);

    if (tomorrowCode != 0) {
        m_moonPhases[1]->surface().clear();
        Moon_Glyph(m_moonPhases[1]->surface(), 100, 100, 80, tomorrowCode, 0, 0);
        m_moonPhases[1]->update();
    }
    m_moonPhases[1]->setVisible(tomorrowCode != 0);

    // On top of the other windows; the keyboard stays where it was (see the constructor).
    show();
    raise();
    update();
    ShowTime();
}

void TodayStrip::ShowTime()
{
    DrawClock(m_clockFace->surface(), TheCalendar().clock().now(), Windows().ClockSync() != 0);
    m_clockFace->update();
}

void TodayStrip::ToggleTodayStrip()
{
    Windows().StopClock();
    if (isVisible()) {
        hide();  // the timer stays stopped, and no change of day is seen, until shown again
        return;
    }
    Windows().RestartClock();
    ShowToday();
}

void TodayStrip::keyDown(int keyCode)
{
    if (SharedKeyOf(keyCode) == SharedKey::TodayStrip)
        ToggleTodayStrip();
}

// The strip shows no year of its own: F6 gives the statistics of the year view's year.
void TodayStrip::keyUp(int keyCode)
{
    switch (SharedKeyOf(keyCode)) {
    case SharedKey::Help: Windows().ShowHelp(QStringLiteral("auj")); break;
    case SharedKey::FirstNames: Windows().OpenFirstNames(); break;
    case SharedKey::Statistics: Windows().OpenYearStatistics(); break;
    default: break;
    }
}
