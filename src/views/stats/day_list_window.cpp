// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/day_list_window.h"

#include "drawing/fonts.h"
#include "drawing/moon_glyph.h"
#include "drawing/moon_pictures.h"
#include "drawing/surface_widget.h"
#include "drawing/twips.h"
#include "stats/export_dates.h"
#include "stats/statistics.h"
#include "ui/change_day.h"
#include "ui/day_selection.h"
#include "ui/desktop_calendar.h"
#include "ui/fixed_look.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/message_box.h"
#include "ui/painted_items.h"
#include "ui/window_focus.h"
#include "ui/shared_keys.h"
#include "ui/sort_keys.h"
#include "ui/window_hub.h"
#include "views/stats/day_list_items.h"
#include "views/stats/export_panel.h"
#include "views/stats/window_stat_effects.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

namespace {

// The window's pale green, also painted behind the moon glyph so that it blends with the window.
const QColor Background(228, 254, 241);

// The list's columns, by field (column = field + 1): widths in twips, 0 for the hidden
// sort keys, which are still exported and sorted by.
constexpr std::array<double, DayListFieldCount> ColumnWidths = {
    250, 0, 0, 250, 650, 200, 700, 400, 1100, 300, 0, 0, 0};

// Label1's width beside the moon glyph of a moon-phase list, and without it.
constexpr double CategoryNarrowWidth = 1100;
constexpr double CategoryWideWidth = 2775;
// The list's height is the window's outer height less this.
constexpr double ListHeightMargin = 1200;

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The width a cell of `view` needs to show `text` whole, as its items measure it.
int CellWidthFor(const QTreeWidget* view, const QString& text)
{
    // The option is filled as the list's items are drawn, so the width includes the style's
    // padding, not just the text's advance.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(view->font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).width();
}

}  // namespace

DayListWindow::DayListWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistiques"));
    UseFixedLook(this, ArialFont(8.25, true));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Background);
    setPalette(p);
    // Left, top, width and height are in twips, as for every child placed below.
    PlaceAt(this, 60, 345, 6975, 3480);
    // Without a main window, the window keeps whatever icon it has.
    if (const QWidget* main = Windows().mainWindow)
        setWindowIcon(main->windowIcon());
    createControls();
    new KeyPreview(this, {
        [this](int& keyCode, int shift) {
            // A close key ends the handling; the later checks see only keys that did not close the
            // window.
            if (HandleCloseKey(this, keyCode, shift, [this] { close(); }))
                return;
            // keyCode is set to 0 once the window has acted on a key, here and for the sort keys
            // below.
            if (SharedKeyOf(keyCode) == SharedKey::TodayStrip) {
                Windows().ToggleTodayStrip();
                keyCode = 0;
            }
            // Sort keys act only while the list is shown, not the export panel; ColumnOfSortKey
            // gives a zero-based field and dayColumnClick takes the one-based column.
            if (const int column = ColumnOfSortKey(*m_dayRows, keyCode, shift); column >= 0 && m_dayRows->isVisible()) {
                dayColumnClick(column + 1);
                keyCode = 0;
            }
        },
        [](int& keyAscii) {
            if (SharedKeyOf(keyAscii) == SharedKey::Quit)
                Windows().Quit();
        },
        [this](int& keyCode, int) { keyUp(keyCode); },
    });
}

void DayListWindow::createControls()
{
    auto makeLabel = [this](const QString& name, double points, double left, double top,
                            double width, double height) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setFont(ArialFont(points, true));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        PlaceAt(label, left, top, width, height);
        // Each label reports its presses to eventFilter, which shows or hides the export panel.
        label->installEventFilter(this);
        return label;
    };
    m_categoryLabel = makeLabel(QStringLiteral("Label1"), 12, 240, 120, CategoryWideWidth, 375);
    m_statTitle = makeLabel(QStringLiteral("Label2"), 9, 3010, 180, 3965, 255);

    m_moon = new SurfaceWidget(this);
    m_moon->setObjectName(QStringLiteral("Lune6"));
    m_moon->setBackColor(Background);
    // Hidden until a moon-phase list is shown; showCategoryGlyph then narrows Label1 to make room
    // for it.
    PlaceAt(m_moon, 1080, 100, 350, 375);
    m_moon->surface().setFillColor(Background);
    m_moon->installEventFilter(this);
    m_moon->setAccessibleName(QStringLiteral("Phase de la lune"));
    m_moon->hide();

    m_dayRows = new QTreeWidget(this);
    m_dayRows->setObjectName(QStringLiteral("ListView6"));
    m_dayRows->setAccessibleName(QStringLiteral("Liste des jours"));
    // The painted items read the window's rows through *this, which lives as long as the list it
    // owns.
    ExposePaintedItems(m_dayRows, DayListItems(*this, *m_dayRows));
    connect(m_dayRows, &QTreeWidget::itemSelectionChanged, this,
            [this] { AnnounceSelectionLater(m_dayRows); });
    m_dayRows->setRootIsDecorated(false);
    m_dayRows->setUniformRowHeights(true);
    m_dayRows->setSortingEnabled(false);  // the window sorts its rows itself
    m_dayRows->setFont(ArialFont(8.25));
    QStringList titles;
    for (std::string_view title : DayListColumnTitles)
        titles << QString::fromUtf8(title.data(), qsizetype(title.size()));
    m_dayRows->setHeaderLabels(titles);
    // Header titles and widths both go by field index, so DayListColumnTitles must give
    // DayListFieldCount titles in field order.
    for (int field = 0; field < DayListFieldCount; ++field) {
        m_dayRows->setColumnWidth(field, TwipsToPixels(ColumnWidths[field]));
        m_dayRows->setColumnHidden(field, ColumnWidths[field] == 0);
    }
    QHeaderView* header = m_dayRows->header();
    header->setSectionsClickable(true);
    header->setStretchLastSection(false);
    // The strip right of the last column belongs to the header: the style paints it in
    // the window role, which the list would otherwise take from this window.
    QPalette headerPalette = header->palette();
    headerPalette.setColor(QPalette::Window, headerPalette.color(QPalette::Button));
    header->setPalette(headerPalette);
    PlaceAt(m_dayRows, 240, 600, 6495, 2655);
    // Header sections count from 0; dayColumnClick counts columns from 1.
    connect(m_dayRows->header(), &QHeaderView::sectionClicked, this,
            [this](int logicalIndex) { dayColumnClick(logicalIndex + 1); });
    connect(m_dayRows, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        // A click gives the row's position, which matches its index in m_rows.
        dayRowClick(m_dayRows->indexOfTopLevelItem(item));
    });

    // A panel without border: its caption stands alone, no line around or beside it.
    m_exportPanel = new ExportPanel(this);
    m_exportPanel->setObjectName(QStringLiteral("Frame1"));
    // Placed over the list and 120 twips taller; showExportPanel shows one of the two at a time.
    PlaceAt(m_exportPanel, 240, 600, 6495, 2775);
    m_exportPanel->installEventFilter(this);
    m_exportPanel->setAccessibleName(QStringLiteral("Export"));
    m_exportPanel->hide();
    auto* frameCaption = new QLabel(QStringLiteral("Export"), m_exportPanel);
    frameCaption->setObjectName(QStringLiteral("Frame1Caption"));
    PlaceAt(frameCaption, 120, 0, 975, 255);
    m_exportCaption = new QLabel(QStringLiteral("Export du calendrier sous forme de :"), m_exportPanel);
    m_exportCaption->setObjectName(QStringLiteral("Label3"));
    m_exportCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_exportCaption->setEnabled(false);
    PlaceAt(m_exportCaption, 980, 240, 3975, 375);

    auto makeButton = [this](const QString& name, const QString& caption, double left,
                             double top, double width, double height) {
        auto* button = new QPushButton(caption, m_exportPanel);
        button->setObjectName(name);
        PlaceAt(button, left, top, width, height);
        return button;
    };
    m_exportDaysButton = makeButton(QStringLiteral("Command1"), QStringLiteral("Jours"), 960, 840, 1215, 615);
    m_exportWeeksButton = makeButton(QStringLiteral("Command2"), QStringLiteral("Semaines"), 2640, 840, 1215, 615);
    m_exportMonthsButton = makeButton(QStringLiteral("Command3"), QStringLiteral("Mois"), 4320, 840, 1215, 615);
    m_cancelExportButton = makeButton(QStringLiteral("Command4"), QStringLiteral("Annuler"), 5040, 1920, 975, 375);
    m_cancelExportButton->setEnabled(false);
    // Each button passes its export kind to the member Export_Dates, which hides the panel
    // whatever the outcome.
    connect(m_exportDaysButton, &QPushButton::clicked, this, [this] { Export_Dates(ExportDays); });
    connect(m_exportWeeksButton, &QPushButton::clicked, this, [this] { Export_Dates(ExportWeeks); });
    connect(m_exportMonthsButton, &QPushButton::clicked, this, [this] { Export_Dates(ExportMonths); });
}

void DayListWindow::Display_Detail_Stat(const StatRequest& request, StatCategory category)
{
    {
        // The block ends effects' life before the rows are drawn; its year is that of the span's
        // first day.
        WindowStatEffects effects(m_progressWindow, DateOfDayNumber(SpanOf(request).first).year);
        StatResult listed = ListDays(category, request, TheCalendar().context(), effects);
        m_rows = std::move(listed.rows);
        // A refused span leaves the list empty, and the week days of the span before.
        if (listed.accepted) {
            m_startWeekday = listed.startWeekday;
            m_endWeekday = listed.endWeekday;
        }
    }
    showRows();
    showCategoryGlyph(category);
    show();
}

void DayListWindow::showCategoryGlyph(int idx)
{
    if (idx >= SC_NewMoon && idx <= SC_LastQuarter) {
        Surface& s = m_moon->surface();
        s.clear();
        // Label1 narrows to leave room for the glyph; its left, top and height stay as they were.
        PlaceAt(m_categoryLabel, LeftOf(m_categoryLabel), TopOf(m_categoryLabel), CategoryNarrowWidth, HeightOf(m_categoryLabel));
        // Example: SC_NewMoon draws glyph phase 1 and takes moon icon 0; each later phase in the
        // range adds 1 to the glyph and 2 to the icon.
        Moon_Glyph(s, 150, 150, 115, idx - SC_NewMoon + 1, 0, 0);
        m_moon->update();
        m_moon->show();
        setWindowIcon(MoonIcon(2 * (idx - SC_NewMoon)));
        return;
    }
    // Other categories restore the wide label and the main window's icon, undoing an earlier moon
    // list.
    m_moon->hide();
    PlaceAt(m_categoryLabel, LeftOf(m_categoryLabel), TopOf(m_categoryLabel), CategoryWideWidth, HeightOf(m_categoryLabel));
    if (const QWidget* main = Windows().mainWindow)
        setWindowIcon(main->windowIcon());
}

void DayListWindow::showRows()
{
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(m_rows.size()));
    for (const DayListRow& row : m_rows) {
        QStringList texts;
        texts.reserve(DayListFieldCount);
        for (const std::string& field : TextsOf(row))
            texts << Text(field);
        items << new QTreeWidgetItem(texts);
    }
    // The old items are removed only once all the new ones are built, then the new ones go in with
    // one call, in m_rows order, which dayOfRow and the screen-reader items rely on.
    m_dayRows->clear();
    m_dayRows->insertTopLevelItems(0, items);
    // A column is as wide as its layout width, or as its widest text when that is wider,
    // so that no date or name is cut short in today's fonts. The rows measured are those
    // in view; "N°" is made wide enough for the longest list's last number, wherever the
    // list is scrolled.
    const int numberWidth = CellWidthFor(m_dayRows, QString::number(StatListLimit));
    for (int field = 0; field < DayListFieldCount; ++field) {
        // Hidden columns keep zero width.
        if (ColumnWidths[field] == 0)
            continue;
        m_dayRows->resizeColumnToContents(field);
        // Example: a column laid out at 650 twips whose widest visible date measures wider takes
        // the measured width; a short text never shrinks it below 650 twips.
        int width = std::max(m_dayRows->columnWidth(field), TwipsToPixels(ColumnWidths[field]));
        if (field == FieldNumber)
            width = std::max(width, numberWidth);
        m_dayRows->setColumnWidth(field, width);
    }
}

void DayListWindow::setCategoryLabel(const QString& label)
{
    m_categoryLabel->setText(label);
    setWindowTitle(label);
}

void DayListWindow::setStatTitle(const QString& title)
{
    m_statTitle->setText(title);
}

void DayListWindow::Export_Stat()
{
    // Each call switches between the list and the export panel.
    showExportPanel(!m_exportPanel->isVisible());
}

void DayListWindow::showExportPanel(bool shown)
{
    // Focus is read before the change, since hiding the widget that holds it moves focus
    // elsewhere.
    const bool listHadFocus = m_dayRows->hasFocus();
    const bool panelHadFocus = m_exportPanel->isAncestorOf(focusWidget()) || m_exportPanel->hasFocus();
    m_exportPanel->setVisible(shown);
    m_dayRows->setVisible(!shown);
    // The hidden list hands the keyboard to the panel, not to its first button: Space shows
    // or hides the today strip until the user reaches a button. Back from the panel, the
    // list takes it again.
    if (listHadFocus && shown)
        m_exportPanel->setFocus();
    if (panelHadFocus && !shown)
        m_dayRows->setFocus();
}

void DayListWindow::Export_Dates(int ty)
{
    std::error_code error;
    // The export is written under the program's current working directory.
    const ExportResult result =
        ::Export_Dates(ty, m_rows, m_startWeekday, m_endWeekday, std::filesystem::current_path(error));
    if (!result.ok())
        ShowWarning(Text(result.error), this);
    // The panel hides after any export, failed or not, and the list comes back.
    showExportPanel(false);
}

std::optional<DayNumber> DayListWindow::dayOfRow(int row) const
{
    // Negative or past-the-end rows, such as -1 for no current item, give no day.
    if (row < 0 || row >= int(m_rows.size()))
        return std::nullopt;
    const DayListRow& r = m_rows[size_t(row)];
    return DayNumberOf(r.day, r.month, r.year);
}

void DayListWindow::dayRowClick(int row)
{
    // A row without a day does nothing.
    if (const std::optional<DayNumber> day = dayOfRow(row))
        Change_Day(*day);
}

void DayListWindow::dayColumnClick(int column)
{
    if (column < 1 || column > DayListFieldCount)
        return;
    // One direction is shared by all columns: each click, on any column, reverses it before
    // sorting.
    m_ascending = !m_ascending;
    // m_rows is sorted here rather than by the tree, then redrawn, so the rows, the export order
    // and dayOfRow stay in step.
    SortDayList(m_rows, DayListSortField(column - 1), !m_ascending);
    showRows();
}

bool DayListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Presses on the two labels, the moon glyph or the bare export panel toggle the panel and are
    // consumed; presses on its buttons reach the buttons.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == m_categoryLabel || watched == m_statTitle || watched == m_moon || watched == m_exportPanel)) {
        Export_Stat();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DayListWindow::mousePressEvent(QMouseEvent*)
{
    // A press on the window's own background toggles the export panel too.
    Export_Stat();
}

void DayListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // frameGeometry includes the title bar and border, so the margin is taken from the outer
    // height.
    const double outerHeight = PixelsToTwips(frameGeometry().height());
    // Example: an outer height of 4000 twips gives a 2800-twip list; at or under 1200 twips, or
    // while minimized, the list keeps its height.
    if (!isMinimized() && outerHeight > ListHeightMargin)
        PlaceAt(m_dayRows, LeftOf(m_dayRows), TopOf(m_dayRows), WidthOf(m_dayRows),
                outerHeight - ListHeightMargin);
}

void DayListWindow::keyUp(int& keyCode)
{
    // current is -1 when the list has no current item.
    const int current = m_dayRows->indexOfTopLevelItem(m_dayRows->currentItem());
    // Row keys count only when the list is shown and holds the keyboard, not while the export
    // panel is up.
    const bool inList = m_dayRows->isVisible() && focusWidget() == m_dayRows;
    switch (SharedKeyOf(keyCode)) {
    // The statistics key hides this window, help opens under the lis topic, and the first-names
    // key opens their window.
    case SharedKey::Statistics: hide(); return;
    case SharedKey::Help: Windows().ShowHelp(QStringLiteral("lis")); return;
    case SharedKey::FirstNames: Windows().OpenFirstNames(); return;
    default: break;
    }
    switch (keyCode) {
    case KeyCodes::Up:
    case KeyCodes::Down:
        // The arrows have moved the list's current row on their way down; its day is
        // selected as a click would, but never unselected when the row stayed where it was.
        if (inList && dayOfRow(current) != Selection().day())
            dayRowClick(current);
        break;
    case KeyCodes::Enter:
        // Enter selects the current row's day even when it is already selected.
        if (inList)
            dayRowClick(current);
        break;
    case KeyCodes::F11: Export_Stat(); break;
    default: break;
    }
}
