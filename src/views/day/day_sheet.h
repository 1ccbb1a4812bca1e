// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "ui/illustrations.h"
#include "ui/lazy_window.h"
#include "ui/page_announcer.h"
#include "views/day/sheet_keys.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class SurfaceWidget;

// The day sheet: one day, the shown day, like the leaf of a tear-off calendar (week day, large
// day number, month, year, saint and feasts, day of the year and days left, week number,
// moon, bridge mark, the day's icon in the corners), and above it the reference date with
// the difference between the two. Almost every element moves the sheet through time: the
// left button forward by the element's unit, any other button backward; every move ends
// in Change_Day, which fills the sheet again through showDay. Keys do what the clicks do
// (sheet_keys.h); Tab goes between the sheet and the difference box. The window's
// accessible name is the shown day in one sentence, told to screen readers at each change.
//
// Controls carry their names as object names ("Jour3", "Delta3", "Ikon_0", "Pont3_1").
class DaySheet : public QWidget {
    Q_OBJECT
public:
    explicit DaySheet(QWidget* parent = nullptr);
    ~DaySheet() override;

    // Fills the sheet for dd and shows the window.
    void showDay(DayNumber dd);
    // Goes to the next (left button) or previous day with an icon (kind 1) or bridge day
    // (kind 2) within 366 days; nothing when there is none.
    void seekMarkedDay(int kind, int button);
    // The window's height and the panels' places after a panel was shown or hidden: the
    // visible panel at the top.
    void arrangePanels();

    int deltaMode() const { return m_deltaMode; }
    // The illustrations the sheet draws: its own until the program hands it those it
    // shares with the month view.
    Illustrations& illustrations() { return *m_illustrations; }
    void shareIllustrations(Illustrations& shared) { m_illustrations = &shared; }
    // The day on the sheet; 0 before it showed one.
    DayNumber shownDay() const { return m_shownDay; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using MouseDownHandler = std::function<void(int button, QPoint pos)>;

    void createControls();
    // A label of the sheet's table of controls, placed and aligned as it says.
    QLabel* addLabel(QWidget* container, const char* name);
    void onMouseDown(QWidget* control, MouseDownHandler handler);

    // The almanac's paragraphs, the last left out when the label has no room for it.
    void showAlmanac(const std::vector<std::string>& paragraphs);
    void goTo(std::optional<DayNumber> target);
    void nameSearch(int button, QPoint pos);
    void showReadout(QPoint pos);
    void toggleBiorhythms();

    void captionDifference();
    // The window's accessible name: the shown day in one sentence (SheetSummary), told to
    // screen readers when it changes.
    void tellSummary();
    // The box's text for dd in the current form; empty when dd is the reference day.
    QString deltaText(DayNumber dd) const;
    // Writes the box in its own form for dd, its change handler kept out.
    void writeOwnForm(DayNumber dd);
    // Writes the box as the program does: the change handler reads the text at once.
    void writeDelta(const QString& text);
    void deltaChanged();
    void differencePanelMouseDown(int button);
    void referenceClick();

    void frameClick(QGroupBox* clicked);
    void backgroundClick();

    void keyDown(int& keyCode, int shift);
    // A key that does what a click on an element does (sheet_keys.h).
    void runCommand(SheetKeyCommand key);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode);

    // Window state.
    bool m_filling = false;  // showDay writes the difference box
    bool m_writingDelta = false;  // the program, not the user, writes the difference box
    bool m_keepTyped = false;     // the sheet moves to a typed difference: the box keeps it
    int m_panelCycle = 0;    // which panel the next background click hides: 1 or 2
    int m_deltaMode = 0;      // DeltaModes

    QGroupBox* m_sheetPanel = nullptr;
    QGroupBox* m_referencePanel = nullptr;
    QGroupBox* m_differencePanel = nullptr;
    QLineEdit* m_differenceBox = nullptr;
    PageAnnouncer m_pageAnnouncer{this};  // the shown day, told as it changes
    QLabel* m_referenceLabel = nullptr;
    std::array<QLabel*, 4> m_ikon{};
    QLabel* m_weekdayLabel = nullptr;
    QLabel* m_dayLabel = nullptr;
    QLabel* m_monthLabel = nullptr;
    std::array<QLabel*, 2> m_bridgeLabels{};
    QLabel* m_yearLabel = nullptr;
    SurfaceWidget* m_moon = nullptr;
    SurfaceWidget* m_bior = nullptr;
    QLabel* m_dayNameLabel = nullptr;
    QLabel* m_dayCountLabel = nullptr;
    QLabel* m_weekLabel = nullptr;
    QLabel* m_almanacLabel = nullptr;

    Illustrations m_ownIllustrations;
    Illustrations* m_illustrations = &m_ownIllustrations;
    DayNumber m_shownDay = 0;
    std::map<QObject*, MouseDownHandler> m_mouseDown;
    QObject* m_pressedFrame = nullptr;  // the frame a click began on
    bool m_backgroundPressed = false;
};

// Puts the day sheet's entry points in the window hub: showDay, which makes `sheet` on
// first use, and DaySheetVisible. The entries are owned by `owner`, which holds `sheet`.
void ConnectDaySheet(QObject* owner, LazyWindow<DaySheet>& sheet);
