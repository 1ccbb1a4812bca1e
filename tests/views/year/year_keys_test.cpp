// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The year view by keyboard alone: Tab, the grid's keys, the buttons and the about box.

#include "year_window_fixture.h"

#include "drawing/qbcolor.h"
#include "engine/day_numbers.h"
#include "ui/day_selection.h"
#include "views/year/grid_options_button.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

struct YearKeysTest : YearWindowTest {
    // Starts on the date, with the keyboard in the year box as at start-up.
    void start(const QString& date)
    {
        load(date);
        activate();
        w->Annee()->setFocus();
    }
    void activate()
    {
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
    }
    // A key as the user presses it: to the control that has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    static CivilDate selected() { return DateOfDayNumber(Selection().day()); }
};

TEST_F(YearKeysTest, TabGoesRoundTheYearBoxTheGridAndTheButtons)
{
    start(QStringLiteral("15/04/2001"));
    ASSERT_TRUE(w->Scrollmois()->isVisible());
    QWidget* const order[] = {w.get(), w->Scrollmois(), w->gridOptionsButton(), w->Annee(), w.get()};
    for (QWidget* next : order) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    // Back from the grid to the year box, with Shift+Tab as with Backtab.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->Annee());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->gridOptionsButton());
    // The scroll button is passed over while hidden.
    resizeTo(6124, 8610);
    ASSERT_FALSE(w->Scrollmois()->isVisible());
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->gridOptionsButton());
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2001"));  // no tab typed
    EXPECT_EQ(Selection().day(), NoDay);                     // nor a day chosen
}

// From the reference day, 15 April 2001 on a page of April to June: each key's day, and
// the page and year that follow it.
TEST_F(YearKeysTest, GridKeysMoveTheSelectionAndThePageFollows)
{
    start(QStringLiteral("15/04/2001"));
    press(Qt::Key_Tab);
    const struct {
        Qt::Key key;
        CivilDate day;
        int year, page;
    } steps[] = {
        {Qt::Key_Right, {16, 4, 2001}, 2001, 1},  // the first move starts from the reference day
        {Qt::Key_Down, {23, 4, 2001}, 2001, 1},
        {Qt::Key_Left, {22, 4, 2001}, 2001, 1},
        {Qt::Key_Up, {15, 4, 2001}, 2001, 1},
        {Qt::Key_End, {30, 4, 2001}, 2001, 1},
        {Qt::Key_Right, {1, 5, 2001}, 2001, 1},
        {Qt::Key_Home, {1, 5, 2001}, 2001, 1},  // already there: still selected
        {Qt::Key_Up, {24, 4, 2001}, 2001, 1},
        {Qt::Key_Down, {1, 5, 2001}, 2001, 1},
        {Qt::Key_End, {31, 5, 2001}, 2001, 1},
        {Qt::Key_Down, {7, 6, 2001}, 2001, 1},
        {Qt::Key_End, {30, 6, 2001}, 2001, 1},
        {Qt::Key_Right, {1, 7, 2001}, 2001, 2},  // across the page's edge
        {Qt::Key_Left, {30, 6, 2001}, 2001, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.day.day << '/' << step.day.month);
        press(step.key);
        EXPECT_EQ(selected(), step.day);
        EXPECT_EQ(w->ShownYear(), step.year);
        EXPECT_EQ(w->PageIndex(), step.page);
        EXPECT_TRUE(CellShowing(w->shownLayout(), Selection().day()));
        EXPECT_TRUE(w->hasFocus());
    }
    // Across the year's edges: the year box follows.
    Selection().select(DayNumberOf(31, 12, 2001));
    press(Qt::Key_Right);
    EXPECT_EQ(selected(), (CivilDate{1, 1, 2002}));
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2002"));
    EXPECT_EQ(w->PageIndex(), 0);
    press(Qt::Key_Up);
    EXPECT_EQ(selected(), (CivilDate{25, 12, 2001}));
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2001"));
    EXPECT_EQ(w->PageIndex(), 3);
    // A resize keeps the selected day's page.
    resizeTo(6124, 8205);
    EXPECT_EQ(w->PageIndex(), 3);
}

// Page Up and Down keep turning pages; the next move brings the page back to the day.
TEST_F(YearKeysTest, PagesStillTurnAndTheNextMoveComesBack)
{
    start(QStringLiteral("15/04/2001"));
    press(Qt::Key_Tab);
    press(Qt::Key_Right);
    press(Qt::Key_PageUp);
    EXPECT_EQ(w->PageIndex(), 2);
    EXPECT_EQ(selected(), (CivilDate{16, 4, 2001}));
    press(Qt::Key_Right);
    EXPECT_EQ(w->PageIndex(), 1);
    EXPECT_EQ(selected(), (CivilDate{17, 4, 2001}));
}

// In the year box the keys mean what they meant: the arrows edit or step the year, and
// no day is chosen.
TEST_F(YearKeysTest, TheYearBoxKeepsItsKeys)
{
    start(QStringLiteral("15/04/2001"));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        press(key);
    EXPECT_EQ(Selection().day(), NoDay);
    press(Qt::Key_Up);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2002"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2000"));
    EXPECT_EQ(Selection().day(), NoDay);
    EXPECT_EQ(QApplication::focusWidget(), w->Annee());
}

TEST_F(YearKeysTest, ReturnOpensTheSheetAndAnOpenSheetFollowsTheMoves)
{
    start(QStringLiteral("15/04/2001"));
    std::vector<DayNumber> shown;
    bool sheetOpen = false;
    Windows().ShowOnDaySheet = [&](DayNumber dd) {
        shown.push_back(dd);
        sheetOpen = true;
    };
    Windows().DaySheetVisible = [&] { return sheetOpen; };
    press(Qt::Key_Tab);
    press(Qt::Key_Right);
    EXPECT_TRUE(shown.empty());  // a closed sheet stays closed
    press(Qt::Key_Return);
    EXPECT_EQ(shown, std::vector<DayNumber>{DayNumberOf(16, 4, 2001)});
    press(Qt::Key_Right);
    EXPECT_EQ(shown, (std::vector<DayNumber>{DayNumberOf(16, 4, 2001), DayNumberOf(17, 4, 2001)}));
    EXPECT_EQ(selected(), (CivilDate{17, 4, 2001}));
}

// The focus frame stands on the day the keys move from, only while the grid has the
// keyboard: black over the paper and over the selected day's bar.
TEST_F(YearKeysTest, TheFocusFrameShowsWhereTheKeysAre)
{
    start(QStringLiteral("15/04/2001"));
    // A black line down the whole left edge of the day's row, a pixel inside it.
    const auto frameAround = [this](DayNumber day) {
        const YearGridDay* cell = CellShowing(w->shownLayout(), day);
        EXPECT_NE(cell, nullptr);
        if (!cell)
            return false;
        const TwipsBox& b = cell->box;
        const double pixel = PixelsToTwips(1);
        const auto shown = w->shownSurface();
        for (double y = b.top + 2 * pixel; y < b.bottom() - 2 * pixel; y += pixel) {
            if (shown->pointColor(b.left + 1.5 * pixel, y) != QBColor(Palette::Black))
                return false;
        }
        return true;
    };
    const DayNumber reference = DayNumberOf(15, 4, 2001);
    const DayNumber next = DayNumberOf(16, 4, 2001);
    EXPECT_FALSE(frameAround(reference));
    press(Qt::Key_Tab);
    EXPECT_TRUE(frameAround(reference));  // nothing selected yet: the keys start there
    press(Qt::Key_Right);
    EXPECT_TRUE(frameAround(next));
    EXPECT_FALSE(frameAround(reference));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(frameAround(next));
    EXPECT_EQ(Selection().day(), next);
}

// A window too short for the grid: the keys scroll the rows they reach into view.
TEST_F(YearKeysTest, MovesScrollTheHiddenRowsIntoView)
{
    start(QStringLiteral("15/07/2001"));
    for (const int pixels : {300, 420}) {
        SCOPED_TRACE(pixels);
        resizeTo(6124, pixels * 15.0);
        ASSERT_GT(w->RowOffsetMax(), 0);
        Selection().clear();
        w->setFocus();
        const auto seen = [this] {
            const YearGridDay* cell = CellShowing(w->shownLayout(), Selection().day());
            return cell && TwipsToPixels(cell->box.bottom()) <= w->height();
        };
        press(Qt::Key_End);  // 31 July 2001, on the lowest row
        ASSERT_EQ(selected(), (CivilDate{31, 7, 2001}));
        EXPECT_GT(w->RowOffset(), 0);
        EXPECT_TRUE(seen());
        press(Qt::Key_Home);
        EXPECT_EQ(w->RowOffset(), 0);
        EXPECT_TRUE(seen());
        for (int week = 0; week < 5; ++week) {
            press(Qt::Key_Down);
            EXPECT_TRUE(seen()) << week;
        }
    }
}

// A window taller than its screen (a large scale on a small screen) is brought within the
// screen's free area, where its hidden rows scroll.
TEST_F(YearKeysTest, AWindowTallerThanItsScreenIsFittedIntoIt)
{
    start(QStringLiteral("15/07/2001"));
    const QRect available = w->screen()->availableGeometry();
    for (const int height : {available.height() + 300, available.height() + 1}) {
        SCOPED_TRACE(height);
        w->move(available.left() + 20, available.top() + 40);
        w->resize(w->width(), height);
        QApplication::processEvents();
        w->fitIntoScreen();
        QApplication::processEvents();
        EXPECT_TRUE(available.contains(w->frameGeometry()));
        EXPECT_GE(w->frameGeometry().height(), available.height() - 1);
    }
    // One that fits stays where it is, as it is.
    w->move(available.left() + 20, available.top() + 40);
    w->resize(w->width(), available.height() / 2);
    QApplication::processEvents();
    const QRect fitting = w->frameGeometry();
    w->fitIntoScreen();
    EXPECT_EQ(w->frameGeometry(), fitting);
}

TEST_F(YearKeysTest, SpaceAndReturnPressTheFocusedButtons)
{
    start(QStringLiteral("15/04/2001"));
    std::vector<QString> calls;
    Windows().ToggleTodayStrip = [&] { calls.push_back(QStringLiteral("today")); };
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->Scrollmois());
    press(Qt::Key_Space);
    EXPECT_EQ(w->RowOffset(), w->RowOffsetMax());
    press(Qt::Key_Return);
    EXPECT_EQ(w->RowOffset(), 0);

    press(Qt::Key_Tab);
    GridOptionsButton* options = w->gridOptionsButton();
    ASSERT_EQ(QApplication::focusWidget(), options);
    ASSERT_EQ(w->displayOptions(), 2);
    EXPECT_EQ(options->accessibleName(), QStringLiteral("Numéros de semaine et cadres : Cadres sans semaines"));
    for (const auto& [key, expected, said] : {
             std::tuple{Qt::Key_Space, 0, "Ni semaines ni cadres"},
             std::tuple{Qt::Key_Return, 1, "Semaines sans cadres"},
             std::tuple{Qt::Key_Enter, 3, "Semaines et cadres"},
             std::tuple{Qt::Key_Space, 2, "Cadres sans semaines"},
         }) {
        press(key);
        EXPECT_EQ(w->displayOptions(), expected);
        EXPECT_EQ(options->text(), QString::fromUtf8(said));
    }
    EXPECT_TRUE(calls.empty());  // Space pressed the buttons, not the today strip
    EXPECT_EQ(Selection().day(), NoDay);
}

// The options button shows only while it has the keyboard, and lets clicks through to
// the window, where a click beside the days steps the options as before.
TEST_F(YearKeysTest, TheOptionsButtonIsSeenOnlyWithTheFocus)
{
    start(QStringLiteral("15/04/2001"));
    GridOptionsButton* options = w->gridOptionsButton();
    const QRect place = options->geometry();
    const QImage before = w->grab(place).toImage();
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(w->displayOptions(), 0);
    w->Toggle_Semaines();
    w->Toggle_Semaines();
    w->Toggle_Semaines();
    ASSERT_EQ(w->displayOptions(), 2);
    EXPECT_EQ(w->grab(place).toImage(), before);
    options->setFocus();
    EXPECT_NE(w->grab(place).toImage(), before);
}

// Ctrl+F1 opens the about box; Esc and Ctrl+W close it, and the program goes on.
TEST_F(YearKeysTest, TheAboutBoxOpensAndClosesByKey)
{
    start(QStringLiteral("15/04/2001"));
    const QString folder = QString::fromStdString(TempFolder());
    QString help;
    Windows().ShowHelp = [&](const QString& topic) { help = topic; };
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers{}},
                                         std::pair{Qt::Key_W, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        QString text;
        bool closedByKey = false;
        QTimer::singleShot(0, [&, key = key, modifiers = modifiers] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            QApplication::setActiveWindow(box);
            QTest::keyClick(box, key, modifiers);
            closedByKey = !box->isVisible();
            if (!closedByKey)
                box->done(0);  // so that the test goes on
        });
        activate();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyPress(focus, Qt::Key_F1, Qt::ControlModifier);
        QTest::keyRelease(focus, Qt::Key_F1);  // Ctrl let go first
        EXPECT_TRUE(help.isEmpty());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Calendrier Perpétuel, version"))) << text.toStdString();
        EXPECT_TRUE(closedByKey);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(QDir(folder).exists());
    }
}

}  // namespace
