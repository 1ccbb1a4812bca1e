// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/names/first_names_window.h"

#include "drawing/moon_pictures.h"
#include "drawing/twips.h"
#include "engine/clock.h"
#include "engine/data_files.h"
#include "engine/moon.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "names/names_test_support.h"
#include "scratch_folder.h"
#include "ui/window_hub.h"
#include "views/names/fete_list_model.h"
#include "views/names/sex_filter_pictures.h"
#include "views/names/typed_date.h"
#include "test_calendar.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using Names = std::vector<std::string>;

class FirstNamesWindowTest : public ::testing::Test {
protected:
    TestCalendar calendar{2001, 4, 15};  // no year view: the feasts of today's year
    FirstNamesWindowTest()
    {
        std::ofstream(m_folder / "prenoms.txt", std::ios::binary)
            << SampleNamesFile << "Marie,F,15,8\r\nMarc,M,25,4\r\nMartine,F,30,1\r\nMarius,M,19,1\r\n";
        window.setNamesFileFinder([this]() -> std::optional<std::filesystem::path> {
            if (!m_fileThere)
                return std::nullopt;
            return m_folder / "prenoms.txt";
        });
        Windows().ShowHelp = [this](const QString& topic) { m_helpTopics.push_back(topic); };
    }
    ~FirstNamesWindowTest() override
    {
        Windows() = WindowHub{};
    }

    template <typename T>
    T* control(const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* text1() { return control<QLineEdit>("Text1"); }
    QLineEdit* text2() { return control<QLineEdit>("Text2"); }
    QTreeView* list() { return control<QTreeView>("ListView1"); }
    QLabel* image43() { return control<QLabel>("Image4_3"); }

    // The texts of a column of the results, the hidden sort key (column 3) included.
    Names column(int c)
    {
        Names out;
        const QAbstractItemModel* rows = window.findChild<FeteListModel*>();
        for (int i = 0; i < rows->rowCount(); ++i)
            out.push_back(rows->index(i, c).data().toString().toStdString());
        return out;
    }
    std::string title(int c = 0)
    {
        return list()->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    }

    // Shows the window as the active one, so that its keys reach it.
    void showActive()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Presses and releases a key where a person's key goes: to the control that has the
    // focus. The window acts on its key-up.
    void releaseKey(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, key);
    }

    // A click on a column's title.
    void clickTitle(int section)
    {
        QHeaderView* header = list()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }

    void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // A folder of its own: CTest runs the cases of this suite side by side, and a
    // names file removed under a running case would stop it at the missing-file box.
    ScratchFolder m_folder{"first_names_window_test"};
    bool m_fileThere = true;
    std::vector<QString> m_helpTopics;
    FirstNamesWindow window;
};

TEST_F(FirstNamesWindowTest, TabGoesFromBoxToBoxAndIntoTheList)
{
    showActive();
    text1()->setFocus();
    for (QWidget* next : {static_cast<QWidget*>(image43()), static_cast<QWidget*>(text2()),
                          static_cast<QWidget*>(list()), static_cast<QWidget*>(text1())}) {
        releaseKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), list());
    // Nothing typed on the way.
    EXPECT_TRUE(text1()->text().isEmpty());
    EXPECT_TRUE(text2()->text().isEmpty());
}

}  // namespace

TEST_F(FirstNamesWindowTest, LayoutColoursAndColumns)
{
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 192, 128));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(TwipsRect(240, 240, 1525, 285), text1()->geometry());
    EXPECT_EQ(TwipsRect(2280, 240, 1525, 285), text2()->geometry());
    EXPECT_EQ(TwipsRect(1920, 255, 240, 240), image43()->geometry());
    EXPECT_EQ(LeftOf(list()), 240);
    EXPECT_EQ(TopOf(list()), 720);
    // Outer height 2955 with the fields shown: the list is 2955 - 1370 high.
    EXPECT_NEAR(HeightOf(list()), 2955 - 1370, 15);
    EXPECT_EQ(title(0), "Fête");
    EXPECT_EQ(title(1), "Sexe");
    EXPECT_EQ(title(2), "Date");
    EXPECT_EQ(title(3), "Date triée");
    EXPECT_EQ(list()->accessibleName(), "Prénoms trouvés");
    EXPECT_EQ(list()->header()->count(), 3);  // the sort key orders, the view shows it not
    EXPECT_EQ(list()->columnWidth(0), TwipsToPixels(1200));
    // "Sexe" needs more than its 300 twips: the column is as wide as its title needs.
    EXPECT_EQ(list()->columnWidth(1),
              std::max(TwipsToPixels(300), list()->header()->sectionSizeHint(1)));
    EXPECT_EQ(list()->columnWidth(2), TwipsToPixels(1200));
}

TEST_F(FirstNamesWindowTest, NameSearchWithEnterFillsTheList)
{
    showActive();
    typeInto(text1(), QStringLiteral("jean*"));
    EXPECT_EQ(column(0), (Names{"Jean", "Jeanne", "Jean-Pierre"}));
    EXPECT_EQ(column(1), (Names{"M", "F", "M"}));
    EXPECT_EQ(column(2), (Names{"24 juin", "30 mai", "24 juin"}));
    EXPECT_EQ(column(3), (Names{"0624", "0530", "0624"}));
    EXPECT_EQ(title(), "Fête     [3]");
    EXPECT_EQ(window.windowTitle(), "Jean");  // the first row's name
    EXPECT_EQ(text2()->text(), "");

    typeInto(text1(), QStringLiteral("PAQUES*"));
    EXPECT_EQ(column(0), (Names{"PÂQUES (2001)"}));
    EXPECT_EQ(column(2), (Names{"15 avr."}));

    typeInto(text1(), QString());
    EXPECT_EQ(column(0), Names{});
    EXPECT_EQ(title(), "Fête     [0]");
    EXPECT_EQ(window.windowTitle(), "");

    // A click on a row puts its name into the name box.
    typeInto(text1(), QStringLiteral("h*"));
    ASSERT_EQ(column(0), (Names{"HIVER (2001)", "Hélène"}));
    const QModelIndex helene = list()->model()->index(1, 0);
    list()->setCurrentIndex(helene);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(helene).center());
    EXPECT_EQ(text1()->text(), "Hélène");
}

TEST_F(FirstNamesWindowTest, SexFilterPictureCyclesAndSearchesAgain)
{
    showActive();
    typeInto(text1(), QStringLiteral("mar*"));
    // Mardi-Gras is a built-in entry: no sex code, kept by every filter.
    EXPECT_EQ(column(0), (Names{"Mardi-Gras (2001)", "Marie, dite Mimi", "Marie", "Marc",
                                "Martine", "Marius"}));
    const struct {
        Qt::MouseButton button;
        int filter;
        Names found;
    } cases[] = {
        {Qt::LeftButton, 1, {"Mardi-Gras (2001)", "Marc", "Marius"}},
        {Qt::LeftButton, 2, {"Mardi-Gras (2001)", "Marie, dite Mimi", "Marie", "Martine"}},
        {Qt::LeftButton, 0, {"Mardi-Gras (2001)", "Marie, dite Mimi", "Marie", "Marc",
                             "Martine", "Marius"}},
        {Qt::RightButton, 2, {"Mardi-Gras (2001)", "Marie, dite Mimi", "Marie", "Martine"}},
        {Qt::MiddleButton, 1, {"Mardi-Gras (2001)", "Marc", "Marius"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        QTest::mouseClick(image43(), c.button);
        EXPECT_FALSE(text1()->isHidden());  // a click on the picture is none on the window
        EXPECT_EQ(window.SexFilter(), c.filter);
        EXPECT_EQ(column(0), c.found);
        EXPECT_EQ(image43()->pixmap().toImage(), SexFilterPicture(c.filter, 16).convertToFormat(
                                                       image43()->pixmap().toImage().format()));
    }
    // A search from another window with sex 0 shows "all" but keeps the filter.
    window.ListFirstNames(QStringLiteral("mar*"), 0, -1, -1, -1);
    EXPECT_EQ(window.SexFilter(), 1);
    EXPECT_EQ(column(0).size(), 6u);
}

TEST_F(FirstNamesWindowTest, SexFilterPicturesDiffer)
{
    const auto hasColour = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    const QImage all = SexFilterPicture(0, 32), men = SexFilterPicture(1, 32),
                 women = SexFilterPicture(2, 32);
    EXPECT_TRUE(hasColour(men, MaleSignColor));
    EXPECT_FALSE(hasColour(men, FemaleSignColor));
    EXPECT_TRUE(hasColour(women, FemaleSignColor));
    EXPECT_FALSE(hasColour(women, MaleSignColor));
    EXPECT_TRUE(hasColour(all, MaleSignColor) && hasColour(all, FemaleSignColor));
}

TEST_F(FirstNamesWindowTest, DateSearchWithEnterAndItsErrorText)
{
    showActive();
    typeInto(text2(), QStringLiteral("14/7"));
    EXPECT_EQ(column(0), (Names{"F. NATIONALE", "Camille"}));
    EXPECT_EQ(text2()->text(), "14 juil.");
    EXPECT_EQ(text1()->text(), "");

    // The window's icon is the moon of the day searched.
    const int eighth = MoonPhaseOf(DayNumberOf(14, 7, 2001) + DayNumberToJulian).eighth;
    EXPECT_EQ(window.windowIcon().pixmap(16).toImage(), MoonIcon(eighth).pixmap(16).toImage());

    typeInto(text2(), QStringLiteral("9 juillet"));
    EXPECT_EQ(column(0), (Names{"Amandine"}));
    typeInto(text2(), QStringLiteral("1 janv. 2001"));
    EXPECT_EQ(column(0), (Names{"J. DE L'AN", "Odilon"}));
    EXPECT_EQ(column(3), (Names{"0101", "0101"}));

    typeInto(text2(), QStringLiteral("32/7"));
    EXPECT_EQ(text2()->text(), "Date incorrecte");
    EXPECT_EQ(column(0), (Names{"J. DE L'AN", "Odilon"}));  // the list stays
    // Typing replaces the message.
    text2()->setFocus();
    QTest::keyClicks(text2(), QStringLiteral("9/7"));
    EXPECT_EQ(text2()->text(), "9/7");
}

TEST(TypedDate, ReadsFrenchDatesWithOrWithoutYear)
{
    const struct {
        const char* text;
        QDate date;  // invalid: refused
    } cases[] = {
        {"9/7", QDate(2001, 7, 9)},          {"09/07", QDate(2001, 7, 9)},
        {"9/7/1999", QDate(1999, 7, 9)},     {"9-7-2004", QDate(2004, 7, 9)},
        {"9.7.01", QDate(2001, 7, 9)},       {"9 juil.", QDate(2001, 7, 9)},
        {"9 JUILLET", QDate(2001, 7, 9)},    {" 9 juillet 1789 ", QDate(1789, 7, 9)},
        {"29/2", QDate()},                   {"29/2/2000", QDate(2000, 2, 29)},
        {"1 févr.", QDate(2001, 2, 1)},      {"31/4", QDate()},
        {"Date incorrecte", QDate()},        {"", QDate()},
        {"9", QDate()},                      {"13/13", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QDate> read = ReadTypedDate(QString::fromUtf8(c.text), 2001);
        EXPECT_EQ(read.value_or(QDate()), c.date);
    }
}

TEST(TypedDate, ShortDateIsTheCoresDateText)
{
    for (int month = 1; month <= 12; ++month) {
        for (int day = 0; day <= 32; ++day) {
            SCOPED_TRACE(std::to_string(day) + "/" + std::to_string(month));
            EXPECT_EQ(ShortFrenchDate(day, month).toStdString(), FeteDateText(day, month));
        }
    }
}

TEST_F(FirstNamesWindowTest, ColumnClicksSortAndFlipBeforeApplying)
{
    showActive();
    typeInto(text1(), QStringLiteral("mar*"));
    clickTitle(2);  // "Date" sorts by the hidden key, descending first
    EXPECT_EQ(column(3), (Names{"0815", "0815", "0425", "0227", "0130", "0119"}));
    clickTitle(2);
    EXPECT_EQ(column(3), (Names{"0119", "0130", "0227", "0425", "0815", "0815"}));
    clickTitle(0);  // the direction keeps flipping whatever the column: descending
    EXPECT_EQ(column(0), (Names{"Martine", "Marius", "Marie, dite Mimi", "Marie",
                                "Mardi-Gras (2001)", "Marc"}));
}

// A person sorts the list with a row chosen: the row stays chosen, where the sort put it;
// the rows of one date stay in the order the name sort gave them.
TEST_F(FirstNamesWindowTest, SortKeepsTheChosenRowAndTheOrderOfEqualDates)
{
    showActive();
    typeInto(text1(), QStringLiteral("mar*"));
    const QModelIndex marc = list()->model()->index(3, 0);
    ASSERT_EQ(marc.data().toString(), "Marc");
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(marc).center());

    clickTitle(0);  // descending by name
    clickTitle(0);  // ascending by name: Marie before "Marie, dite Mimi", unlike the file
    clickTitle(2);  // descending by date: the two Maries of 15 August keep the name order
    EXPECT_EQ(column(0), (Names{"Marie", "Marie, dite Mimi", "Marc", "Mardi-Gras (2001)",
                                "Martine", "Marius"}));
    EXPECT_EQ(list()->currentIndex().data().toString(), "Marc");
    const QModelIndexList chosen = list()->selectionModel()->selectedRows();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().row(), 2);
}

// Without the mouse: the focus in the list chooses its first row, the arrows and a name's
// first letters another; a new search starts again with no row chosen.
TEST_F(FirstNamesWindowTest, KeyboardChoosesRowsInTheList)
{
    showActive();
    typeInto(text1(), QStringLiteral("mar*"));
    list()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), list());
    EXPECT_EQ(list()->currentIndex().data().toString(), "Mardi-Gras (2001)");  // the first row
    releaseKey(Qt::Key_Down);
    EXPECT_EQ(list()->currentIndex().data().toString(), "Marie, dite Mimi");
    QTest::keyClicks(list(), QStringLiteral("mart"));
    EXPECT_EQ(list()->currentIndex().data().toString(), "Martine");
    releaseKey(Qt::Key_End);
    EXPECT_EQ(list()->currentIndex().data().toString(), "Marius");

    typeInto(text1(), QStringLiteral("jean*"));
    EXPECT_FALSE(list()->currentIndex().isValid());
    EXPECT_TRUE(list()->selectionModel()->selectedRows().isEmpty());
}

TEST_F(FirstNamesWindowTest, NameColumnSortsInFrenchOrder)
{
    // Names a French dictionary orders by their letters first, then by their accents
    // (none first), then by their capitals (small letters first).
    const Names french = {"Élodie", "Emile", "Eric", "éric", "Éric", "Odile", "Œdile",
                          "Zoe", "zoé", "Zoé"};
    std::ofstream(m_folder / "prenoms.txt", std::ios::binary)
        << "Zo\xE9,F,1,1\n\xC9ric,M,1,1\nEmile,M,1,1\nzo\xE9,F,1,1\n\x8C" "dile,F,1,1\n"
           "\xE9ric,M,1,1\nOdile,F,1,1\nEric,M,1,1\nZoe,F,1,1\n\xC9lodie,F,1,1\n";
    showActive();
    typeInto(text1(), QStringLiteral("*"));
    // The built-in feasts of the year are listed too: look at the file's names only.
    const auto fileNames = [&] {
        Names out;
        for (const std::string& name : column(0))
            if (std::find(french.begin(), french.end(), name) != french.end())
                out.push_back(name);
        return out;
    };
    clickTitle(0);  // descending first
    EXPECT_EQ(fileNames(), Names(french.rbegin(), french.rend()));
    clickTitle(0);
    EXPECT_EQ(fileNames(), french);
}

TEST_F(FirstNamesWindowTest, ClickAndF3ShowOrHideTheSearchFields)
{
    showActive();
    const double height = HeightOf(&window);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() - 3, 3));
    EXPECT_TRUE(text1()->isHidden());
    EXPECT_TRUE(text2()->isHidden());
    EXPECT_NEAR(TopOf(list()), 260, 15);
    EXPECT_NEAR(HeightOf(&window), height - 495, 15);
    EXPECT_NEAR(HeightOf(list()), (HeightOf(&window) + 405) - 875, 15);

    releaseKey(Qt::Key_F3);
    EXPECT_FALSE(text1()->isHidden());
    EXPECT_EQ(TopOf(list()), 720);
    EXPECT_NEAR(HeightOf(&window), height, 15);

    window.Toggle_Recherche(true);  // forced: stays shown
    EXPECT_FALSE(text1()->isHidden());
}

TEST_F(FirstNamesWindowTest, ResizeRuleSetsTheListHeight)
{
    window.show();
    const struct {
        double outer;
        double list;
    } cases[] = {{3600, 3600 - 1370}, {1650, 1650 - 1370}, {1635, 325}, {1200, 325}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outer);
        window.resize(window.width(), TwipsToPixels(c.outer - 405));
        EXPECT_NEAR(HeightOf(list()), c.list, 15);
    }
}

TEST_F(FirstNamesWindowTest, EscQuitsAndF1OpensTheHelp)
{
    int quits = 0;
    Windows().Quit = [&] { ++quits; };
    showActive();
    text1()->setFocus();
    QTest::keyClicks(text1(), QStringLiteral("a"));
    EXPECT_EQ(quits, 0);
    QTest::keyClick(text1(), Qt::Key_Escape);
    EXPECT_EQ(quits, 1);
    releaseKey(Qt::Key_F1);
    EXPECT_EQ(m_helpTopics, std::vector<QString>{QStringLiteral("pren")});
}

TEST_F(FirstNamesWindowTest, MissingFileMessageAtEachSearchThenTheHelp)
{
    m_fileThere = false;
    window.show();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        QString text, informative;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            informative = box->informativeText();
            icon = box->icon();
            box->accept();
        });
        window.ListFirstNames(QStringLiteral("jean"), 0, -1, -1, -1);
        EXPECT_EQ(text, "Fichier prenoms.txt absent.\nConsultez l'aide.");
        EXPECT_TRUE(informative.contains(QStringLiteral("prenoms.txt")));
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(m_helpTopics.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(m_helpTopics.back(), "nopren");
        window.show();
    }
    m_fileThere = true;
    window.ListFirstNames(QStringLiteral("jean"), 0, -1, -1, -1);
    EXPECT_EQ(column(0), Names{"Jean"});
    EXPECT_EQ(m_helpTopics.size(), 2u);
}

// The hub's entry points, as F3 of the year view and the day sheet use them.
TEST(FirstNamesHub, ShowsSearchesAndAnswersVisible)
{
    QObject owner;
    LazyWindow<FirstNamesWindow> names;
    ConnectFirstNames(&owner, names);
    EXPECT_FALSE(Windows().FirstNamesVisible());
    names.get().setNamesFileFinder([] { return FindDataFile("prenoms.txt"); });
    Windows().ShowFirstNames(MoonIcon(4));
    EXPECT_TRUE(Windows().FirstNamesVisible());
    Windows().ShowFirstNamesForDate(QStringLiteral("9 juil."));
    Windows().ListFirstNames(QString(), -1, 9, 7, 2001);
    const QTreeView* list = names.get().findChild<QTreeView*>("ListView1");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->model()->rowCount(), 0);
    for (int i = 0; i < list->model()->rowCount(); ++i)
        EXPECT_EQ(list->model()->index(i, 3).data().toString(), "0709");
    names.get().hide();
    EXPECT_FALSE(Windows().FirstNamesVisible());
    Windows() = WindowHub{};
}

namespace {

// The names of the list, by the hub's window.
std::vector<std::string> ListedNames()
{
    std::vector<std::string> names;
    const QTreeView* list = Windows().FirstNamesWindow()->findChild<QTreeView*>("ListView1");
    for (int i = 0; list && i < list->model()->rowCount(); ++i)
        names.push_back(list->model()->index(i, 0).data().toString().toStdString());
    return names;
}

}  // namespace

// Started on 14/07/1789, the year view shows 1789 while the today strip and the
// statistics ask for other years: the built-in feasts are those of the year looked at,
// the year view's, or the day sheet's when the sheet opened the list.
TEST(FirstNamesHub, BuiltInFeastsFollowTheYearLookedAt)
{
    TestCalendar calendar(2026, 12, 13);
    QObject owner;
    LazyWindow<FirstNamesWindow> names;
    ConnectFirstNames(&owner, names);
    names.get().setNamesFileFinder([] { return FindDataFile("prenoms.txt"); });
    int shownYear = 1789;
    Windows().ShownYear = [&] { return shownYear; };

    TablesFor(2026, TheCalendar().context());  // the today strip
    Windows().ShowFirstNames(MoonIcon(4));  // F3 in the year view
    Windows().ListFirstNames(QStringLiteral("PAQUES*"), 0, -1, -1, -1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"PÂQUES (1789)"});
    TablesFor(2028, TheCalendar().context());  // the statistics of 2028
    Windows().ListFirstNames(QStringLiteral("EPIPHANIE*"), 0, -1, -1, -1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Épiphanie (1789)"});
    // No national day before 1880.
    Windows().ListFirstNames(QStringLiteral("F. NATIONALE"), 0, -1, -1, -1);
    EXPECT_TRUE(ListedNames().empty());

    // The day sheet of 14 July 1880 lists its day, then a name is looked for.
    Windows().ListFirstNames(QString(), 0, 14, 7, 1880);
    Windows().ListFirstNames(QStringLiteral("F. NATIONALE"), 0, -1, -1, -1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"F. NATIONALE"});
    Windows().ListFirstNames(QStringLiteral("PAQUES*"), 0, -1, -1, -1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"PÂQUES (1880)"});

    // Shown again from the year view, now on 2002.
    shownYear = 2002;
    Windows().ShowFirstNames(MoonIcon(4));
    Windows().ListFirstNames(QStringLiteral("PAQUES*"), 0, -1, -1, -1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"PÂQUES (2002)"});

    names.get().hide();
    Windows() = WindowHub{};
}

// The filter is a control of its own: Tab reaches it between the name box and the date
// box, Space and Return step it forward as the left button does, and a screen reader
// reads its new state in its name at each step.
TEST_F(FirstNamesWindowTest, TheSexFilterStepsFromTheKeyboardAndSaysItsState)
{
    showActive();
    typeInto(text1(), QStringLiteral("mar*"));
    text1()->setFocus();
    releaseKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), image43());
    QAccessibleInterface* filter = QAccessible::queryAccessibleInterface(image43());
    EXPECT_EQ(filter->role(), QAccessible::Button);
    EXPECT_TRUE(filter->state().focusable);
    EXPECT_EQ(filter->text(QAccessible::Name), QStringLiteral("Sexe : tous"));

    const struct {
        Qt::Key key;
        int filter;
        const char* name;
        Names found;
    } steps[] = {
        {Qt::Key_Space, 1, "Sexe : hommes", {"Mardi-Gras (2001)", "Marc", "Marius"}},
        {Qt::Key_Return, 2, "Sexe : femmes", {"Mardi-Gras (2001)", "Marie, dite Mimi", "Marie", "Martine"}},
        {Qt::Key_Enter, 0, "Sexe : tous", {"Mardi-Gras (2001)", "Marie, dite Mimi", "Marie", "Marc",
                                           "Martine", "Marius"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        releaseKey(step.key);
        EXPECT_EQ(window.SexFilter(), step.filter);
        EXPECT_EQ(column(0), step.found);
        EXPECT_EQ(filter->text(QAccessible::Name), QString::fromUtf8(step.name));
        EXPECT_EQ(QApplication::focusWidget(), image43());
    }
}

// Return on a result does what a click on it does: its name goes into the name box.
TEST_F(FirstNamesWindowTest, ReturnOnAResultPutsItsNameInTheNameBox)
{
    showActive();
    typeInto(text1(), QStringLiteral("mar*"));
    list()->setFocus();
    releaseKey(Qt::Key_Down);
    releaseKey(Qt::Key_Down);
    ASSERT_EQ(list()->currentIndex().data().toString(), "Marie");
    releaseKey(Qt::Key_Return);
    EXPECT_EQ(text1()->text(), "Marie");
    EXPECT_EQ(QApplication::focusWidget(), list());
}

// Ctrl+1 to Ctrl+3 sort by the three shown columns, wherever the focus is, as a click on
// their titles does: "Date" by the hidden key, the direction flipped at each key.
TEST_F(FirstNamesWindowTest, CtrlAndAColumnsNumberSortsByIt)
{
    showActive();
    typeInto(text1(), QStringLiteral("mar*"));
    const Names byName = {"Marc", "Mardi-Gras (2001)", "Marie", "Marie, dite Mimi", "Marius", "Martine"};
    const struct {
        const char* rule;
        QWidget* focus;
        Qt::Key key;
        int column;
        Names expected;
    } cases[] = {
        {"Ctrl+3 the dates, descending", list(), Qt::Key_3, 3, {"0815", "0815", "0425", "0227", "0130", "0119"}},
        {"Ctrl+3 again, ascending", text2(), Qt::Key_3, 3, {"0119", "0130", "0227", "0425", "0815", "0815"}},
        {"Ctrl+1 the names, descending", text1(), Qt::Key_1, 0, Names(byName.rbegin(), byName.rend())},
        {"Ctrl+1 again, ascending", list(), Qt::Key_1, 0, byName},
        {"Ctrl+2 the sex codes, descending", list(), Qt::Key_2, 1, {"M", "M", "F", "F", "F", ""}},
        {"Ctrl+4: no fourth column, no sort", list(), Qt::Key_4, 1, {"M", "M", "F", "F", "F", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        c.focus->setFocus();
        QTest::keyClick(c.focus, c.key, Qt::ControlModifier);
        EXPECT_EQ(column(c.column), c.expected);
    }
    EXPECT_EQ(text1()->text(), "mar*");  // nothing typed
}

// A screen reader reads the list's three shown columns; the sort key is none of them.
TEST_F(FirstNamesWindowTest, ScreenReadersSeeOnlyTheShownColumns)
{
    showActive();
    typeInto(text1(), QStringLiteral("mar*"));
    QCoreApplication::processEvents();  // the rows laid out, as on the screen
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(list())->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columnCount(), 3);
    for (int c = 0; c < table->columnCount(); ++c) {
        QAccessibleInterface* cell = table->cellAt(3, c);
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->text(QAccessible::Name), "0425") << c;
        EXPECT_NE(list()->model()->headerData(c, Qt::Horizontal).toString(), QStringLiteral("Date triée"));
    }
    EXPECT_EQ(table->cellAt(3, 0)->text(QAccessible::Name), "Marc");
}
