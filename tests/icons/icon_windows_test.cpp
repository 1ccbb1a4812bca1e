// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The icons on the windows: the day sheet's four corners, its search for the next day with
// an icon and its maintenance keys, the month view's cells in illustration mode 1 and the
// today strip, with the store shipped in data/.

#include "views/day/day_sheet.h"
#include "views/month/month_window.h"
#include "views/today/today_strip.h"

#include "engine/clock.h"
#include "engine/data_files.h"
#include "engine/file_bytes.h"
#include "engine/tables.h"
#include "icons/icon_cache.h"
#include "ui/day_selection.h"
#include "ui/icon_pictures.h"
#include "ui/icon_service.h"
#include "ui/change_day.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "drawing/twips.h"
#include "scratch_folder.h"
#include "test_calendar.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

DayNumber D(int day, int month, int year)
{
    return DayNumberOf(day, month, year);
}

const QString PaquesTip = QStringLiteral("Pâques : la résurrection du Christ, les œufs en chocolat");

QImage SourcePicture(const std::string& key)
{
    // FindDataFile gives an optional path; when the picture is not found this returns a null
    // QImage, which is why each caller asserts on isNull before comparing.
    const auto path = FindDataFile("icones/" + key + ".gif");
    return path ? QImage(QString::fromStdString(path->string())) : QImage();
}

// The same size and the same colours; see-through pixels match whatever colour they carry.
bool SamePicture(const QLabel* label, const QImage& picture)
{
    // Both sides are converted to ARGB32 so that a difference in storage format alone never makes
    // two pictures unequal.
    const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = picture.convertToFormat(QImage::Format_ARGB32);
    if (shown.isNull() || shown.size() != expected.size())
        return false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
            // Two pixels that differ pass only when both are fully transparent, since the colour
            // stored under zero alpha is not drawn.
            if (a != b && !(qAlpha(a) == 0 && qAlpha(b) == 0))
                return false;
        }
    }
    return true;
}

// Answers the next question box with the button given, and keeps its text.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton answer)
    {
        // A zero-delay timer fires only once the event loop turns, which happens inside the
        // question box's own modal loop; when no modal box is active, nothing is recorded and
        // question() stays empty. The lambda captures this, so the answerer must outlive the key
        // press it watches.
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_question = box->text();
            for (QAbstractButton* button : box->buttons())
                m_buttons << button->text();
            // The answer must be one of the buttons the box actually carries.
            box->button(answer)->click();
        });
    }
    const QString& question() const { return m_question; }
    const QStringList& buttons() const { return m_buttons; }

private:
    QString m_question;
    QStringList m_buttons;
};

class IconWindowsTest : public ::testing::Test {
protected:
    // The tests call its moveTo to set the day the today strip treats as today.
    TestCalendar calendar{1990, 6, 1};
    IconWindowsTest()
    {
        // The selection is shared state, so it is cleared here so that a day picked by an earlier
        // test cannot carry over.
        Selection().clear();
        Windows().ReferenceDay = [] { return D(15, 4, 2001); };  // the year view's
        // Change_Day reaches this fixture's sheet through this hook; the destructor resets the hub
        // so that no hook still holding this outlives the fixture.
        Windows().ShowOnDaySheet = [this](DayNumber dd) { sheet.showDay(dd); };
        StartIconService(qApp);
        MakeTempFolder();
    }
    ~IconWindowsTest() override
    {
        Windows() = WindowHub{};
    }
    // The four corner labels are named Ikon_0 to Ikon_3; findChild returns null if the name is
    // missing.
    QLabel* corner(int i) { return sheet.findChild<QLabel*>(QStringLiteral("Ikon_%1").arg(i)); }
    void show(DayNumber dd)
    {
        // The selection is cleared before each day change, so every show() starts from the same
        // state as the first.
        Selection().clear();
        Change_Day(dd);
    }

    DaySheet sheet;
};

// A working folder of its own for the tests of the maintenance keys.
class WorkingFolder {
public:
    // The members start in declaration order, so m_previous records the old current directory
    // before the scratch folder exists; the destructor goes back to it.
    WorkingFolder() { fs::current_path(m_folder.path()); }
    ~WorkingFolder() { fs::current_path(m_previous); }
    const fs::path& path() const { return m_folder.path(); }

private:
    fs::path m_previous = fs::current_path();
    ScratchFolder m_folder{"icons-work"};
};

} // namespace

TEST_F(IconWindowsTest, EasterShowsItsPictureAndTipInTheFourCorners)
{
    show(D(15, 4, 2001));
    const QImage paques = SourcePicture("paques");
    ASSERT_FALSE(paques.isNull());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(corner(i)->isVisible());
        EXPECT_TRUE(SamePicture(corner(i), paques));
        EXPECT_EQ(corner(i)->toolTip(), PaquesTip);
    }
    // Showing an icon makes the icon service write its cache file into the temporary folder.
    EXPECT_TRUE(fs::exists(fs::path(TempFolder()) / "tirv_cache.tmp"));
}

TEST_F(IconWindowsTest, ADayWithoutIconLeavesTheCornersEmpty)
{
    show(D(15, 4, 2001));
    // Easter is shown first, so the corners hold a picture and the test proves they are emptied
    // rather than merely never filled.
    show(D(17, 4, 2001));  // Anicet: no picture
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(corner(i)->pixmap().isNull());
        EXPECT_EQ(corner(i)->toolTip(), QString());
    }
}

TEST_F(IconWindowsTest, ACornerClickGoesToTheNextDayWithAnIcon)
{
    const struct {
        DayNumber from;
        Qt::MouseButton button;
        DayNumber to;
    } cases[] = {
        {D(15, 4, 2001), Qt::LeftButton, D(16, 4, 2001)},   // Lundi de Pâques
        {D(17, 4, 2001), Qt::LeftButton, D(23, 4, 2001)},   // Georges
        {D(17, 4, 2001), Qt::RightButton, D(16, 4, 2001)},
        {D(28, 12, 2001), Qt::LeftButton, D(31, 12, 2001)}, // Sylvestre, past David and Roger
        {D(31, 12, 2001), Qt::LeftButton, D(1, 1, 2002)},   // into the next year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from));
        show(c.from);
        // Corner 2 moves to the next day with an icon on a left click and to the previous one on a
        // right click, as the 17 April cases show.
        QTest::mouseClick(corner(2), c.button);
        EXPECT_EQ(sheet.shownDay(), c.to);
    }
}

TEST_F(IconWindowsTest, MaintenanceKeysAskNothingWithoutTheMarker)
{
    WorkingFolder work;
    show(D(15, 4, 2001));
    for (const Qt::Key key : {Qt::Key_Insert, Qt::Key_Delete}) {
        QuestionAnswerer answerer(QMessageBox::Ok);
        QTest::keyClick(&sheet, key);
        // When no box opens, the key press returns at once, so the pending timer only runs here,
        // finds no modal box and leaves the question empty.
        QApplication::processEvents();
        EXPECT_EQ(answerer.question(), QString());
    }
    EXPECT_FALSE(fs::exists(work.path() / "tirvicon.dat"));
    EXPECT_FALSE(fs::exists(fs::path(TempFolder()) / "tirv_paques.txt"));
}

TEST_F(IconWindowsTest, MaintenanceKeysAskThenBuildOrFlatten)
{
    WorkingFolder work;
    show(D(15, 4, 2001));
    // With this marker file in the working folder the maintenance keys ask their question; without
    // it, as the previous test checks, they do nothing.
    std::ofstream(work.path() / "qdmarku4.bmp").put('x');
    fs::copy_file(*FindDataFile("icones/noel.gif"), work.path() / "noel.gif");
    // The tip is written with a trailing CRLF, and the flattened tip read back below lacks it.
    std::ofstream(work.path() / "noel.txt") << "No\xEBl\r\n";

    {
        QuestionAnswerer cancel(QMessageBox::Cancel);
        // keyClick returns only after the box is answered, because the box's modal loop runs the
        // answerer's timer.
        QTest::keyClick(&sheet, Qt::Key_Insert);
        EXPECT_EQ(cancel.question(), QStringLiteral("Chargement icônes ?"));
        // French whatever the system's language, with no Qt translation loaded.
        EXPECT_EQ(cancel.buttons().size(), 2);
        EXPECT_TRUE(cancel.buttons().contains(QStringLiteral("OK")));
        EXPECT_TRUE(cancel.buttons().contains(QStringLiteral("Annuler")));
        EXPECT_FALSE(fs::exists(work.path() / "tirvicon.dat"));
    }
    {
        QuestionAnswerer ok(QMessageBox::Ok);
        QTest::keyClick(&sheet, Qt::Key_Insert);
        EXPECT_EQ(ok.question(), QStringLiteral("Chargement icônes ?"));
        // The read is capped at 1 << 20 bytes, that is 1048576.
        const auto store = ReadFileBytes(work.path() / "tirvicon.dat", 1 << 20);
        ASSERT_TRUE(store.has_value());
        EXPECT_NE(store->find("noel"), std::string::npos);
    }
    {
        // The new store is flattened: its one picture and tip as loose files.
        QuestionAnswerer ok(QMessageBox::Ok);
        QTest::keyClick(&sheet, Qt::Key_Delete);
        EXPECT_EQ(ok.question(), QStringLiteral("Mise à plat icônes ?"));
        EXPECT_TRUE(ok.buttons().contains(QStringLiteral("Annuler")));
        // The flattened tip is read back from the temporary folder with a cap of 100 bytes,
        // against the bytes written to noel.txt minus the line end.
        EXPECT_EQ(ReadFileBytes(fs::path(TempFolder()) / "tirv_noel.txt", 100), "No\xEBl");
    }
}

TEST_F(IconWindowsTest, TheMonthViewShowsTheIconsInItsCells)
{
    QObject owner;
    // The month window is created on the first get(), after ConnectMonthView has wired it to
    // owner.
    LazyWindow<MonthWindow> monthView;
    ConnectMonthView(&owner, monthView);
    MonthWindow& month = monthView.get();
    month.illustrations().setMode(IllustrationIcons);
    // The month argument counts from zero, so 3 is April.
    month.Mois_Display(2001, 3);  // April 2001: Pâques on Sunday 15, third row
    const QImage paques = SourcePicture("paques");

    // The cell of 15 April is column 6 of row 2; its icon stands 610 twips right of and
    // 20 above the cell's text origin.
    const QPoint at(TwipsToPixels(800 + 6 * 1200 + 610), TwipsToPixels(1310 + 2 * 950 - 20));
    int shown = 0;
    bool easterThere = false;
    for (QLabel* label : month.findChildren<QLabel*>()) {
        if (!label->objectName().startsWith(QStringLiteral("Ikon_")) || !label->isVisible())
            continue;
        ++shown;
        // Only an exact position match counts, so an icon drawn one pixel off fails the check.
        if (label->pos() == at)
            easterThere = SamePicture(label, paques);
    }
    EXPECT_TRUE(easterThere);
    EXPECT_GE(shown, 4);  // Pâques, Lundi de Pâques, Georges, Marc at least

    // After switching to IllustrationNone and redrawing, no icon label may stay visible.
    month.illustrations().setMode(IllustrationNone);
    month.Mois_Display(2001, 3);
    for (QLabel* label : month.findChildren<QLabel*>()) {
        if (label->objectName().startsWith(QStringLiteral("Ikon_"))) {
            EXPECT_FALSE(label->isVisible()) << label->objectName().toStdString();
        }
    }
}

TEST_F(IconWindowsTest, TheTodayStripShowsTodaysIconAndTip)
{
    QObject owner;
    LazyWindow<TodayStrip> todayStrip;
    ConnectTodayStrip(&owner, todayStrip);
    TodayStrip& strip = todayStrip.get();
    // Today is moved to Easter 2001, then ShowToday must be called again for the strip to pick up
    // the new day.
    calendar.moveTo(2001, 4, 15);
    strip.ShowToday();
    EXPECT_TRUE(SamePicture(strip.dayIcon(), SourcePicture("paques")));
    EXPECT_EQ(strip.dayIcon()->toolTip(), PaquesTip);

    calendar.moveTo(2001, 4, 17);  // Anicet: no picture
    // This second call, on a day without a picture, must clear both the picture and the tip left
    // by Easter.
    strip.ShowToday();
    EXPECT_TRUE(strip.dayIcon()->pixmap().isNull());
    EXPECT_EQ(strip.dayIcon()->toolTip(), QString());
    strip.hide();
}
