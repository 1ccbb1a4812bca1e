// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/day/day_sheet.h"

#include "day/biorhythm.h"
#include "day/date_difference.h"
#include "day/day_sheet_layout.h"
#include "day/sheet_navigation.h"
#include "day/sheet_summary.h"
#include "drawing/bridge_picture.h"
#include "drawing/fonts.h"
#include "drawing/moon_glyph.h"
#include "drawing/moon_pictures.h"
#include "drawing/qbcolor.h"
#include "drawing/surface_widget.h"
#include "drawing/twips.h"
#include "engine/day_info.h"
#include "engine/day_label.h"
#include "engine/tables.h"
#include "icons/icon_cache.h"
#include "month/month_grid.h"
#include "ui/change_day.h"
#include "ui/desktop_calendar.h"
#include "ui/fixed_look.h"
#include "ui/icon_pictures.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/lazy_window.h"
#include "ui/message_box.h"
#include "ui/painted_items.h"
#include "ui/shared_keys.h"
#include "ui/shared_state.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"
#include "views/day/bior_drawing.h"
#include "views/day/sheet_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

const QColor SheetColor(222, 254, 253);

// Client area, panels and the height the window frame adds to them, in twips. The client
// area ends 210 twips below the sheet panel.
constexpr double ClientWidth = 3495;
const double ReferencePanelHeight = PlaceOf(DaySheetControls, "Frame32").box.height;
const double SheetPanelHeight = PlaceOf(DaySheetControls, "Frame31").box.height;
const double ClientHeight = PlaceOf(DaySheetControls, "Frame31").box.top + SheetPanelHeight + 210;
constexpr double FrameAllowance = 700;  // outer height less the panels
const double OuterLessClient = FrameAllowance + ReferencePanelHeight + SheetPanelHeight - ClientHeight;

// The curve box: 1 unit per twip across, 1 unit per 0.9375 twip down.
constexpr double BiorTwipsPerUnitY = 0.9375;

// Places a control where the sheet's table puts it, in its parent.
void PlaceFromTable(QWidget* control, std::string_view name)
{
    const TwipsBox& box = PlaceOf(DaySheetControls, name).box;
    PlaceAt(control, box.left, box.top, box.width, box.height);
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    widget->setPalette(p);
}

} // namespace

DaySheet::DaySheet(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    // The window's default font, which Sem3 keeps.
    UseFixedLook(this);
    QPalette p = palette();
    p.setColor(QPalette::Window, SheetColor);
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(TwipsToPixels(ClientWidth), TwipsToPixels(ClientHeight));
    createControls();
    FixLookOnEveryWidget(this);
    // Frames with an etched line and the caption standing on it; everything on the sheet
    // colour, which the labels let through. The difference box is white: under a style
    // sheet a text box without frame would take its ground from the system's palette.
    // The frames' top margin is half a line of the sheet's font, in pixels: a length in
    // "em" would be measured in the system's font.
    setStyleSheet(QStringLiteral(
        "QGroupBox { background-color: rgb(222, 254, 253); border: 2px groove rgb(160, 160, 160);"
        " margin-top: %1px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
        "QLabel { background-color: transparent; }"
        "QLineEdit { background-color: white; }").arg(qRound(fontMetrics().height() / 2.0)));
    // The sheet itself has the focus when it is activated, and takes it back from the box
    // on a click elsewhere on it; Tab goes to the box and back. In the box Space types a
    // blank, elsewhere it shows or hides the today strip. After the style sheet, whose
    // polish gives a text box its usual policy again.
    m_differenceBox->setFocusPolicy(Qt::StrongFocus);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();  // the window's focus when first activated, before the box's turn

    new KeyPreview(this, {
        [this](int& code, int shift) { keyDown(code, shift); },
        [this](int& ascii) { keyPress(ascii); },
        [this](int& code, int) { keyUp(code); },
    });
}

// Destroying the window takes the focus from the difference box: its "editing finished"
// must not reach a sheet that is half destroyed.
DaySheet::~DaySheet()
{
    m_differenceBox->disconnect(this);
}

void ConnectDaySheet(QObject* owner, LazyWindow<DaySheet>& sheet)
{
    WindowHub& hub = Windows();
    hub.ShowOnDaySheet.connect(owner, [&sheet](DayNumber dd) { sheet.get().showDay(dd); });
    hub.DaySheetVisible.connect(owner, [&sheet] { return sheet.isVisible(); });
    hub.ShownDay.connect(owner, [&sheet] {
        const DaySheet* window = sheet.ifMade();
        return window ? window->shownDay() : DayNumber{0};
    });
    hub.DaySheetWindow.connect(owner, [&sheet]() -> QWidget* { return sheet.ifMade(); });
}

QLabel* DaySheet::addLabel(QWidget* container, const char* name)
{
    auto* label = new QLabel(container);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    const bool centred = PlaceOf(DaySheetControls, name).kind == ControlKind::CentredLabel;
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    PlaceFromTable(label, name);
    return label;
}

void DaySheet::onMouseDown(QWidget* control, MouseDownHandler handler)
{
    m_mouseDown[control] = std::move(handler);
    control->installEventFilter(this);
}

void DaySheet::createControls()
{
    // The reference panel.
    m_referencePanel = new QGroupBox(QStringLiteral("Date de référence"), this);
    m_referencePanel->setObjectName(QStringLiteral("Frame32"));
    PlaceFromTable(m_referencePanel, "Frame32");
    m_referencePanel->installEventFilter(this);

    m_referenceLabel = addLabel(m_referencePanel, "Ref3");
    m_referenceLabel->installEventFilter(this);

    m_differencePanel = new QGroupBox(m_referencePanel);
    m_differencePanel->setObjectName(QStringLiteral("Frame33"));
    PlaceFromTable(m_differencePanel, "Frame33");
    onMouseDown(m_differencePanel, [this](int button, QPoint) { differencePanelMouseDown(button); });

    m_differenceBox = new QLineEdit(m_differencePanel);
    m_differenceBox->setObjectName(QStringLiteral("Delta3"));
    m_differenceBox->setFrame(false);
    m_differenceBox->setAlignment(Qt::AlignCenter);
    m_differenceBox->setMaxLength(15);
    m_differenceBox->setAccessibleName(QStringLiteral("Écart avec la date de référence"));
    PlaceFromTable(m_differenceBox, "Delta3");
    connect(m_differenceBox, &QLineEdit::textChanged, this, [this] { deltaChanged(); });
    // Leaving the box or Enter: what was typed is written again in the box's own form.
    connect(m_differenceBox, &QLineEdit::editingFinished, this,
            [this] { writeOwnForm(m_shownDay); });

    // The sheet panel. Later controls lie over earlier ones: the moon and the curves over
    // the year, the clickable bridge place over the bridge picture, the icons on top.
    m_sheetPanel = new QGroupBox(this);
    m_sheetPanel->setObjectName(QStringLiteral("Frame31"));
    PlaceFromTable(m_sheetPanel, "Frame31");
    m_sheetPanel->installEventFilter(this);
    m_sheetPanel->setAccessibleName(QStringLiteral("Feuille du jour"));

    const auto byDay = [this](int button, QPoint) {
        goTo(UnitTarget(SheetUnit::Day, m_shownDay, StepOfButton(button)));
    };
    const auto byWeek = [this](int button, QPoint) {
        goTo(UnitTarget(SheetUnit::Week, m_shownDay, StepOfButton(button)));
    };

    m_dayLabel = addLabel(m_sheetPanel, "Jour3");
    m_dayLabel->setFont(ArialFont(63.75, true));
    SetTextColor(m_dayLabel, QColor(255, 0, 0));
    onMouseDown(m_dayLabel, byDay);

    m_weekdayLabel = addLabel(m_sheetPanel, "JourSem3");
    m_weekdayLabel->setFont(ArialFont(18, true));
    onMouseDown(m_weekdayLabel, byWeek);

    m_monthLabel = addLabel(m_sheetPanel, "Mois3");
    m_monthLabel->setFont(ArialFont(13.5, true));
    onMouseDown(m_monthLabel, [this](int button, QPoint) {
        goTo(UnitTarget(SheetUnit::Month, m_shownDay, StepOfButton(button)));
    });

    m_yearLabel = addLabel(m_sheetPanel, "An3");
    m_yearLabel->setFont(ArialFont(14.25));
    onMouseDown(m_yearLabel, [this](int button, QPoint) {
        goTo(UnitTarget(SheetUnit::Year, m_shownDay, StepOfButton(button)));
    });

    m_dayNameLabel = addLabel(m_sheetPanel, "Fete3");
    m_dayNameLabel->setFont(ArialFont(14.25, true));
    onMouseDown(m_dayNameLabel, [this](int button, QPoint pos) { nameSearch(button, pos); });

    m_dayCountLabel = addLabel(m_sheetPanel, "Cnt3");
    m_dayCountLabel->setFont(ArialFont(9.75, false, true));
    onMouseDown(m_dayCountLabel, byDay);

    m_weekLabel = addLabel(m_sheetPanel, "Sem3");
    onMouseDown(m_weekLabel, byWeek);

    m_almanacLabel = addLabel(m_sheetPanel, "Almanach3");
    m_almanacLabel->setFont(FontOf(QStringLiteral("Arial Narrow"), 8.25));
    m_almanacLabel->setWordWrap(true);

    for (int i = 0; i < 2; ++i)
        m_bridgeLabels[i] = addLabel(m_sheetPanel, i == 0 ? "Pont3_0" : "Pont3_1");
    m_bridgeLabels[0]->setPixmap(QPixmap::fromImage(BridgePicture(TwipsToPixels(405))));
    m_bridgeLabels[1]->setToolTip(QStringLiteral("Pont."));
    for (QLabel* pont : m_bridgeLabels)
        pont->setAccessibleName(QStringLiteral("Pont"));
    onMouseDown(m_bridgeLabels[1], [this](int button, QPoint) { seekMarkedDay(2, button); });

    m_moon = new SurfaceWidget(m_sheetPanel);
    m_moon->setObjectName(QStringLiteral("Lune3"));
    PlaceFromTable(m_moon, "Lune3");
    m_moon->setBackColor(SheetColor);
    // The crescents are cut out with the fill colour: the sheet's, so that they show.
    m_moon->surface().setFillColor(SheetColor);
    m_moon->setToolTip(QString::fromUtf8(MoonTipDefault));
    m_moon->setAccessibleName(QStringLiteral("Phase de la lune"));
    onMouseDown(m_moon, [this](int button, QPoint) {
        goTo(MoonPhaseTarget(m_shownDay, StepOfButton(button)));
    });

    m_bior = new SurfaceWidget(m_sheetPanel);
    m_bior->setObjectName(QStringLiteral("Bior"));
    PlaceFromTable(m_bior, "Bior");
    m_bior->setBackColor(SheetColor);
    m_bior->surface().setForeColor(palette().color(QPalette::WindowText));
    m_bior->surface().setScale(0, 0, 1, BiorTwipsPerUnitY);
    m_bior->setMouseTracking(true);
    m_bior->setAccessibleName(QStringLiteral("Biorythmes"));
    m_bior->installEventFilter(this);

    // Corners: top left, top right, bottom left, bottom right.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Ikon_" + std::to_string(i);
        m_ikon[i] = addLabel(m_sheetPanel, name.c_str());
        m_ikon[i]->setAccessibleName(QStringLiteral("Icône du jour"));
        onMouseDown(m_ikon[i], [this](int button, QPoint) { seekMarkedDay(1, button); });
    }
}

void DaySheet::showDay(DayNumber dd)
{
    if (m_illustrations->mode() == IllustrationIcons)
        Windows().ExtractIcons(ExtractUnpack);
    LabelIconSlot corner(m_ikon[0]);
    DayInfo info;
    info.IconTarget = &corner;
    FillDayInfo(dd, TheCalendar().context(), info);

    if (Windows().FirstNamesVisible())
        Windows().ListFirstNames(QString(), 0, info.Day, info.Month, info.Year);

    show();

    const DaySheetLayout sheet = LayOutDaySheet(info, dd, Windows().ReferenceDay(), TheCalendar().context().place);
    const DayCell& day = sheet.cells.front();
    m_monthLabel->setText(QString::fromStdString(sheet.month));
    setWindowTitle(QString::fromStdString(sheet.caption));
    m_yearLabel->setText(QString::fromStdString(sheet.year));

    const QColor color = ColorOf(day.color);
    SetTextColor(m_weekdayLabel, color);
    m_weekdayLabel->setText(QString::fromStdString(sheet.weekday));
    m_dayLabel->setText(QString::fromStdString(sheet.dayNumber));

    QFont feteFont = m_dayNameLabel->font();
    feteFont.setItalic((day.marks & MarkFeast) != 0);
    m_dayNameLabel->setFont(feteFont);
    m_dayNameLabel->setText(QString::fromStdString(sheet.label));
    SetTextColor(m_dayNameLabel, color);

    // The day's icon in all four corners, or in none.
    for (std::size_t i = 1; i < m_ikon.size(); ++i) {
        if (m_ikon[0]->pixmap().isNull()) {
            m_ikon[i]->clear();
        } else {
            m_ikon[i]->setPixmap(m_ikon[0]->pixmap());
        }
        m_ikon[i]->setToolTip(QString::fromStdString(info.IconTip));
    }

    m_bior->surface().clear();
    if (m_illustrations->mode() == IllustrationBiorhythms)
        DrawBiorCurves(m_bior->surface(), dd, Windows().ReferenceDay());
    m_bior->update();

    setWindowIcon(MoonIcon(info.PhaseEighth));

    m_moon->surface().clear();
    if (day.moonPhase != 0) {
        Moon_Glyph(m_moon->surface(), 400, 200, 150, day.moonPhase, 0, 0);
        m_moon->setToolTip(QString::fromStdString(info.PhaseTime));
    } else {
        m_moon->setToolTip(QString::fromUtf8(MoonTipDefault));
    }
    m_moon->update();

    m_dayCountLabel->setText(QString::fromStdString(sheet.counts));
    m_weekLabel->setText(QString::fromStdString(sheet.week));
    m_bridgeLabels[0]->setVisible((day.marks & MarkBridge) != 0);
    m_referenceLabel->setText(QString::fromStdString(sheet.reference));
    showAlmanac(sheet.almanac);

    if (!m_keepTyped)
        writeOwnForm(dd);
    m_shownDay = dd;
    captionDifference();
}

void DaySheet::showAlmanac(const std::vector<std::string>& paragraphs)
{
    QStringList lines;
    for (const std::string& paragraph : paragraphs)
        lines << QString::fromStdString(paragraph);
    m_almanacLabel->setText(lines.join(u'\n'));
    // The Julian day number, last, where the lines above leave it room: a Republican date
    // and a long place name leave none.
    if (m_almanacLabel->heightForWidth(m_almanacLabel->width()) > m_almanacLabel->height()) {
        lines.removeLast();
        m_almanacLabel->setText(lines.join(u'\n'));
    }
}

void DaySheet::goTo(std::optional<DayNumber> target)
{
    if (!target)
        return;
    m_shownDay = *target;
    Change_Day(*target);
}

void DaySheet::seekMarkedDay(int kind, int button)
{
    // Kind 1 only asks whether a picture is there; what the sheet shows stays.
    const auto hasIcon = [](const YearTables& year, int day, int month) {
        return !UnpackedIconPicture(year.DayNames[day][month]).isNull();
    };
    const std::optional<DayNumber> found = SeekDayTarget(
        m_shownDay, StepOfButton(button), kind == 1 ? DayTest(hasIcon) : DayTest(IsBridgeDay),
        TheCalendar().context());
    if (found)
        Change_Day(*found);
}

void DaySheet::nameSearch(int button, QPoint pos)
{
    const CivilDate shown = DateOfDayNumber(m_shownDay);
    if (!Windows().FirstNamesVisible()) {
        // The year 2000, so that 29 February exists.
        const QString date = QLocale(QLocale::French).toString(QDate(2000, shown.month, shown.day),
                                                              QStringLiteral("d MMM"));
        Windows().ShowFirstNamesForDate(date);
        Windows().ListFirstNames(QString(), -1, shown.day, shown.month, shown.year);
        return;
    }
    const std::string name =
        NameAtHalf(m_dayNameLabel->text().toStdString(), pos.y() < m_dayNameLabel->height() / 2.0);
    const NameSearchResult found =
        NameSearchTarget(m_shownDay, StepOfButton(button), name, TheCalendar().context());
    switch (found.status) {
    case NameSearchResult::Found:
        m_shownDay = found.day;
        Change_Day(found.day);
        break;
    case NameSearchResult::OutOfRange:
        break;
    case NameSearchResult::NotFound:
        QApplication::beep();
        break;
    }
}

void DaySheet::showReadout(QPoint pos)
{
    if (m_illustrations->mode() != IllustrationBiorhythms)
        return;
    const double x = PixelsToTwips(pos.x());
    const double y = PixelsToTwips(pos.y()) / BiorTwipsPerUnitY;
    const QString text =
        QString::fromStdString(BiorReadout(m_shownDay, Windows().ReferenceDay(), x, y));
    m_bior->setToolTip(text);
    // A tip already shown follows the pointer's curve at once.
    if (QToolTip::isVisible())
        QToolTip::showText(m_bior->mapToGlobal(pos), text, m_bior);
}

void DaySheet::toggleBiorhythms()
{
    const bool wasOn = m_illustrations->mode() == IllustrationBiorhythms;
    m_illustrations->setMode(IllustrationAfterBiorhythmKey(m_illustrations->mode()));
    if (wasOn) {
        m_bior->surface().clear();
        m_bior->update();
    }
    if (Windows().MonthViewVisible())
        Windows().ShowMonth(std::nullopt);
    if (isVisible())
        showDay(m_shownDay);
}

// The difference panel.

void DaySheet::captionDifference()
{
    const QString caption =
        QString::fromStdString(DeltaCaption(m_deltaMode, Windows().ReferenceDay(), m_shownDay));
    m_differencePanel->setTitle(caption);
    // Without a caption (the reference day shown) the panel still has a name.
    m_differencePanel->setAccessibleName(caption.isEmpty() ? QStringLiteral("Écart") : caption);
    tellSummary();
}

void DaySheet::tellSummary()
{
    if (m_shownDay == 0)
        return;
    const QString summary = QString::fromStdString(
        SheetSummary(m_shownDay, Windows().ReferenceDay(), m_deltaMode, TheCalendar().context()));
    if (summary == accessibleName())
        return;
    // The window's name, which a screen reader says when the sheet takes the focus, and
    // on this change while it has it; and the description of the box, the sheet's other
    // stop, said on its change while the box has the focus. Both changes are told here,
    // the way of the program's other announcements (painted_items.h).
    setAccessibleName(summary);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    TellScreenReaders(&renamed);
    m_differenceBox->setAccessibleDescription(summary);
    QAccessibleEvent described(m_differenceBox, QAccessible::DescriptionChanged);
    TellScreenReaders(&described);
    // A reader does not say the new name of the window it is in: the day, as a page of
    // its own, takes the focus.
    m_pageAnnouncer.turnedTo(summary);
}

QString DaySheet::deltaText(DayNumber dd) const
{
    const DayNumber ref = Windows().ReferenceDay();
    return dd == ref ? QString() : QString::fromStdString(FormatDelta(m_deltaMode, ref, dd));
}

void DaySheet::writeOwnForm(DayNumber dd)
{
    m_filling = true;
    m_differenceBox->setText(deltaText(dd));
    m_filling = false;
}

void DaySheet::writeDelta(const QString& text)
{
    const bool wasWriting = std::exchange(m_writingDelta, true);
    m_differenceBox->setText(text);
    m_writingDelta = wasWriting;
}

void DaySheet::deltaChanged()
{
    if (m_filling)
        return;
    captionDifference();
    // A person types a difference from left to right: while the text reads as one, or
    // begins one, the sheet follows it and the box keeps what was typed.
    const bool typed = !m_writingDelta;
    const DayNumber ref = Windows().ReferenceDay();
    const std::string text = m_differenceBox->text().toStdString();
    const DeltaEntry entry = ReadDelta(m_deltaMode, text, ref);
    DayNumber target = 0;
    switch (entry.status) {
    case DeltaEntry::InRange:
        target = entry.target;
        break;
    case DeltaEntry::Invalid:
        if (m_deltaMode == DeltaDays) {
            // A sign or a separator waits for its digits; anything else is refused.
            if (!(typed && IsPartialDayCount(text)))
                writeDelta(QString::number(m_shownDay - ref));
            return;
        }
        // Back to the shown day, after the empty text has gone to the reference day.
        target = m_shownDay;
        writeDelta(QString());
        break;
    case DeltaEntry::BeyondLast:
    case DeltaEntry::BeforeFirst:
        // The box takes the difference to the limit, which moves the sheet there.
        writeDelta(QString::number(entry.target - ref));
        return;
    }
    if (IsInWorkingRange(target)) {
        m_shownDay = target;
        m_keepTyped = typed && entry.status == DeltaEntry::InRange;
        Change_Day(target);
        m_keepTyped = false;
    }
}

void DaySheet::differencePanelMouseDown(int button)
{
    m_deltaMode = (m_deltaMode + (button == 1 ? 1 : -1) + 3) % 3;
    // The change handler sets the caption and goes to the day the text names.
    writeDelta(
        QString::fromStdString(FormatDelta(m_deltaMode, Windows().ReferenceDay(), m_shownDay)));
}

void DaySheet::referenceClick()
{
    const DayNumber old = Windows().ReferenceDay();
    if (!IsInWorkingRange(old))
        return;
    Windows().SetReferenceDay(m_shownDay);
    Change_Day(old);
}

// Panels.

void DaySheet::frameClick(QGroupBox* clicked)
{
    QGroupBox* other = clicked == m_referencePanel ? m_sheetPanel : m_referencePanel;
    other->setVisible(!other->isVisibleTo(this));
    arrangePanels();
}

void DaySheet::backgroundClick()
{
    if (m_sheetPanel->isVisibleTo(this) != m_referencePanel->isVisibleTo(this)) {
        m_sheetPanel->show();
        m_referencePanel->show();
    } else if (m_panelCycle == 1) {
        m_referencePanel->hide();
        m_panelCycle = 2;
    } else {
        m_sheetPanel->hide();
        m_panelCycle = 1;
    }
    arrangePanels();
}

void DaySheet::arrangePanels()
{
    const bool show32 = m_referencePanel->isVisibleTo(this);
    const bool show31 = m_sheetPanel->isVisibleTo(this);
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        const double height = FrameAllowance - OuterLessClient + (show32 ? ReferencePanelHeight : 0)
                              + (show31 ? SheetPanelHeight : 0);
        setFixedSize(TwipsToPixels(ClientWidth), TwipsToPixels(height));
    }
    const int upper = std::min(m_referencePanel->y(), m_sheetPanel->y());
    const int lower = std::max(m_referencePanel->y(), m_sheetPanel->y());
    if (show32) {
        m_referencePanel->move(m_referencePanel->x(), upper);
        m_sheetPanel->move(m_sheetPanel->x(), lower);
    } else if (show31) {
        m_sheetPanel->move(m_sheetPanel->x(), upper);
        m_referencePanel->move(m_referencePanel->x(), lower);
    }
}

// Mouse.

bool DaySheet::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_bior && type == QEvent::MouseMove) {
        showReadout(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }
    // The second press of a double click is not a mouse-down of its own: one click, one
    // step.
    if (type == QEvent::MouseButtonDblClick)
        return true;
    const bool press = type == QEvent::MouseButtonPress;
    const bool release = type == QEvent::MouseButtonRelease;
    if (!press && !release)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);

    // The frames and the reference date answer a click: a left press and release on them.
    if (watched == m_sheetPanel || watched == m_referencePanel || watched == m_referenceLabel) {
        if (press) {
            m_pressedFrame = watched;
        } else if (m_pressedFrame == watched && mouse->button() == Qt::LeftButton
                   && widget->rect().contains(mouse->position().toPoint())) {
            m_pressedFrame = nullptr;
            if (watched == m_referenceLabel)
                referenceClick();
            else
                frameClick(static_cast<QGroupBox*>(widget));
        }
        return true;
    }

    // The other controls act when the button goes down; none lets its clicks through to
    // the panel beneath.
    const auto handler = m_mouseDown.find(watched);
    if (press && handler != m_mouseDown.end()) {
        const int button = MouseButtonOf(mouse->button());
        if (button != 0)
            handler->second(button, mouse->position().toPoint());
    }
    return true;
}

void DaySheet::mousePressEvent(QMouseEvent* event)
{
    m_backgroundPressed = true;
    event->accept();
}

void DaySheet::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_backgroundPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        backgroundClick();
    m_backgroundPressed = false;
}

// Keys: the window sees them before its controls.

bool DaySheet::focusNextPrevChild(bool)
{
    // Two stops either way: the sheet itself, whose name says the day, and the box. A
    // hidden box leaves the focus on the sheet.
    QWidget* target = QApplication::focusWidget() == m_differenceBox ? static_cast<QWidget*>(this) : m_differenceBox;
    if (target->isVisibleTo(this))
        target->setFocus(Qt::TabFocusReason);
    return true;
}

void DaySheet::keyDown(int& keyCode, int shift)
{
    if (HandleCloseKey(this, keyCode, shift, [this] { close(); }))
        return;
    // Handled on the way down, so that the box types nothing and the key-up of Down or
    // Page Down that ends a week or month step is no day step as well.
    const SheetKeyCommand command = SheetKeyOf(keyCode, shift);
    if (command.command != SheetCommand::None) {
        runCommand(command);
        keyCode = 0;
        return;
    }
    // In the difference box Space types a blank, which the box's forms hold.
    if (SharedKeyOf(keyCode) == SharedKey::TodayStrip && QApplication::focusWidget() != m_differenceBox) {
        Windows().ToggleTodayStrip();
        keyCode = 0;
    }
}

void DaySheet::runCommand(SheetKeyCommand key)
{
    // The button of a click that moves the same way.
    const int button = key.step > 0 ? 1 : 2;
    switch (key.command) {
    case SheetCommand::Week:
        goTo(UnitTarget(SheetUnit::Week, m_shownDay, key.step));
        break;
    case SheetCommand::Month:
        goTo(UnitTarget(SheetUnit::Month, m_shownDay, key.step));
        break;
    case SheetCommand::Year:
        goTo(UnitTarget(SheetUnit::Year, m_shownDay, key.step));
        break;
    case SheetCommand::MoonPhase:
        goTo(MoonPhaseTarget(m_shownDay, key.step));
        break;
    case SheetCommand::Bridge:
        seekMarkedDay(2, button);
        break;
    case SheetCommand::IconDay:
        seekMarkedDay(1, button);
        break;
    case SheetCommand::DeltaForm:
        differencePanelMouseDown(button);
        break;
    case SheetCommand::SwapReference:
        referenceClick();
        break;
    case SheetCommand::None:
        break;
    }
}

void DaySheet::keyPress(int& keyAscii)
{
    if (SharedKeyOf(keyAscii) == SharedKey::Quit) {
        Windows().Quit();
        return;
    }
    if (QApplication::focusWidget() == m_differenceBox)
        captionDifference();
}

void DaySheet::keyUp(int& keyCode)
{
    const DayNumber shown = m_shownDay;
    switch (SharedKeyOf(keyCode)) {
    case SharedKey::Help:
        Windows().ShowHelp(QStringLiteral("jour"));
        return;
    case SharedKey::FirstNames:
        Windows().OpenFirstNames();
        return;
    case SharedKey::Statistics:
        Windows().ShowStatistics(StatDaysRequest{std::min(shown, Windows().ReferenceDay()),
                                               std::max(shown, Windows().ReferenceDay())});
        BringToFront(Windows().StatisticsWindow());
        return;
    default:
        break;
    }
    switch (keyCode) {
    case KeyCodes::PageDown:
    case KeyCodes::Down:
        goTo(UnitTarget(SheetUnit::Day, shown, 1));
        break;
    case KeyCodes::PageUp:
    case KeyCodes::Up:
        goTo(UnitTarget(SheetUnit::Day, shown, -1));
        break;
    case KeyCodes::F7:
        toggleBiorhythms();
        break;
    case KeyCodes::Insert:
        if (Windows().IconMarkerPresent() && AskOkCancel(QStringLiteral("Chargement icônes ?"), this))
            Windows().BuildIconStore();
        break;
    case KeyCodes::Delete:
    case KeyCodes::KeypadDecimal:
        if (Windows().IconMarkerPresent() && AskOkCancel(QStringLiteral("Mise à plat icônes ?"), this))
            Windows().ExtractIcons(ExtractFlatten);
        break;
    default:
        break;
    }
}
