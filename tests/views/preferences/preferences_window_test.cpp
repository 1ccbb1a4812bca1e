// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/year/year_window_fixture.h"

#include "print_test_support.h"

#include "engine/region.h"
#include "views/preferences/display_size_choice.h"
#include "views/preferences/place_choice.h"
#include "views/preferences/place_setting.h"
#include "views/preferences/preferences_window.h"
#include "views/preferences/region_setting.h"
#include "views/year/about_box.h"
#include "ui/painted_items.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rest days are drawn in this colour; the cases compare all three texts of a row with it (week
// day, day number and label).
const QColor DarkRed(128, 0, 0);

// The year view with the preferences connected, and settings in a private folder.
struct PreferencesTest : YearWindowTest {
    // Removed with the fixture. SetUp points XDG_CONFIG_HOME at it, so the settings the program
    // saves land in this folder, under calendrier-perpetuel/calendrier.conf, and not in the user's
    // own.
    QTemporaryDir settingsFolder;
    // The case's own preferences window, which the hub reaches while the case runs.
    QObject owner;
    // The hub reaches this same window through ConnectPreferences in SetUp. The cases reach it
    // through Preferences().
    LazyWindow<PreferencesWindow> preferencesWindow;
    PreferencesWindow& Preferences() { return preferencesWindow.get(); }

    // The steps run in order: the year view first, then a valid private folder, then the
    // environment variable, then the connection. Anything the preferences read or write after that
    // goes to the private folder. A failed ASSERT here stops the case before it runs.
    void SetUp() override
    {
        YearWindowTest::SetUp();
        ASSERT_TRUE(settingsFolder.isValid());
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toUtf8());
        ConnectPreferences(&owner, preferencesWindow);
    }
    // The window is hidden and the variable is unset before the year view is torn down. Later
    // suites then find no open preferences and the usual settings location.
    void TearDown() override
    {
        Preferences().hide();
        qunsetenv("XDG_CONFIG_HOME");
        YearWindowTest::TearDown();
    }

    // This path must match the folder name the program uses under XDG_CONFIG_HOME, or the helpers
    // below would read a file nobody writes.
    QString programFolder() const { return settingsFolder.filePath(QStringLiteral("calendrier-perpetuel")); }
    QString settingsFile() const { return programFolder() + QStringLiteral("/calendrier.conf"); }

    QString savedRegion() const
    {
        // A fresh QSettings on each call rereads the file, so it sees what the program has just
        // written. It gives an empty text when no region key is saved.
        return QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("region")).toString();
    }
    // The saved place; a null text when none is.
    QString savedPlace() const
    {
        return QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("lieu")).toString();
    }
    // The settings file holding exactly `text`.
    void writeSettings(const QByteArray& text) const
    {
        // mkpath creates the program's folder when a case writes before anything has been saved.
        // Truncate leaves nothing of the previous case's text.
        ASSERT_TRUE(QDir().mkpath(programFolder()));
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // The colours of the texts printed on the row of the label `label`: its week day, day
    // number and label; none when the label was not printed.
    std::vector<QColor> rowColoursOf(const QString& label) const
    {
        // The first printed text equal to the label fixes the row. Every text printed on the same
        // y within 570 to the left of the label's x, the label included, counts as that row. Their
        // colours come in the order printedAt returns them.
        for (const auto& r : printed) {
            if (r.text == label) {
                std::vector<QColor> colours;
                for (const auto& onRow : printedAt(r.y, r.x - 570, r.x))
                    colours.push_back(onRow.color);
                return colours;
            }
        }
        // An empty result is how the cases check that a label was not printed at all.
        return {};
    }
};

// On the mainland, Good Friday (3 April 2026) is not a rest day, so its label must be absent
// before the region changes.
TEST_F(PreferencesTest, AlsaceMoselleRedrawsTheYearWithGoodFridayAndSaintStephen)
{
    load(QStringLiteral("03/04/2026"));  // the page of April
    EXPECT_TRUE(rowColoursOf(QStringLiteral("VEND. SAINT")).empty());
    // F9 in the year view opens the preferences.
    QTest::keyClick(w->Annee(), Qt::Key_F9);
    PreferencesWindow& preferences = Preferences();
    ASSERT_TRUE(preferences.isVisible());
    EXPECT_EQ(preferences.windowTitle(), QStringLiteral("Préférences"));
    EXPECT_EQ(preferences.regionBox()->currentText(), QStringLiteral("France métropolitaine"));

    // Only the redraw caused by the region change is inspected.
    printed.clear();
    // A key in the combo box changes the current entry. The region then takes effect, is saved and
    // the year is redrawn, all before keyClick returns.
    QTest::keyClick(preferences.regionBox(), Qt::Key_Down);  // the next region of the list
    EXPECT_EQ(preferences.regionBox()->currentText(), QStringLiteral("Alsace-Moselle"));
    EXPECT_EQ(TheCalendar().region(), Region::AlsaceMoselle);
    EXPECT_EQ(savedRegion(), QStringLiteral("alsace-moselle"));
    // Drawn again at once: Friday 3 April is a rest day, in dark red.
    EXPECT_EQ(rowColoursOf(QStringLiteral("VEND. SAINT")), (std::vector<QColor>{DarkRed, DarkRed, DarkRed}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("2026 — Alsace-Moselle"));

    // Page 3 holds October to December. redraw() prints it again so that 26 December can be looked
    // for.
    w->setPageIndex(3);  // October to December
    redraw();
    EXPECT_EQ(rowColoursOf(QStringLiteral("ST ÉTIENNE")), (std::vector<QColor>{DarkRed, DarkRed, DarkRed}));

    // Back to the mainland: the 26th is an ordinary Saturday, named by its saint.
    printed.clear();
    // Up from Alsace-Moselle goes back to the first entry, the mainland. Its key "metropole" is
    // saved, and the title loses its region suffix.
    QTest::keyClick(preferences.regionBox(), Qt::Key_Up);
    EXPECT_EQ(TheCalendar().region(), Region::Metropole);
    EXPECT_EQ(savedRegion(), QStringLiteral("metropole"));
    EXPECT_TRUE(rowColoursOf(QStringLiteral("ST ÉTIENNE")).empty());
    EXPECT_FALSE(rowColoursOf(QStringLiteral("Étienne")).empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("2026"));
}

TEST_F(PreferencesTest, ListsEveryRegionAndItsButtonCloses)
{
    load();
    Windows().ShowPreferences();
    PreferencesWindow& preferences = Preferences();
    ASSERT_TRUE(preferences.isVisible());
    // The box lists the regions in RegionTable order, one entry each, with their names as the
    // table spells them.
    ASSERT_EQ(preferences.regionBox()->count(), static_cast<int>(RegionTable.size()));
    for (int i = 0; i < preferences.regionBox()->count(); ++i)
        EXPECT_EQ(preferences.regionBox()->itemText(i).toStdString(), RegionTable[std::size_t(i)].name);
    QPushButton* close = preferences.findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Fermer"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(preferences.isVisible());
    // Closing without moving the box leaves the default region, the mainland.
    EXPECT_EQ(TheCalendar().region(), Region::Metropole);  // nothing chosen
}

TEST_F(PreferencesTest, TheAboutBoxNamesTheRegionAndOpensThePreferences)
{
    // The mainland adds no holiday line to the about text. Any other region ends it with a blank
    // line and its name.
    EXPECT_FALSE(CopyrightText(QString(), QString()).contains(QStringLiteral("Jours fériés")));
    calendar.calendar.setRegion(Region::Reunion);
    EXPECT_TRUE(CopyrightText(QString(), QString()).endsWith(QStringLiteral("\n\nJours fériés : La Réunion")));

    load();
    // The box's second button, pressed as soon as the box is up.
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Préférences…"))
                button->click();
    });
    press.start(10);
    ShowAboutBox(64);
    // The button opens the preferences, with the box on the region in force: La Réunion, set
    // above.
    EXPECT_TRUE(Preferences().isVisible());
    EXPECT_EQ(Preferences().regionBox()->currentText(), QStringLiteral("La Réunion"));
}

TEST_F(PreferencesTest, TheSavedRegionIsShownAtStartUp)
{
    const struct {
        const char* saved;  // nullptr: nothing saved
        Region shown;
    } cases[] = {
        {"guyane", Region::Guyane},
        {"reunion", Region::Reunion},
        {"corse", Region::Metropole},
        {"", Region::Metropole},
        {nullptr, Region::Metropole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "(rien)");
        {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            if (c.saved)
                settings.setValue(QStringLiteral("region"), QString::fromUtf8(c.saved));
            else
                settings.remove(QStringLiteral("region"));
        }
        // An unknown key ("corse"), an empty text and a missing key all fall back to the mainland.
        EXPECT_EQ(LoadRegionSetting(), c.shown);
    }
}

// Reading a named pipe would wait for a writer that never comes: it is not read, and
// start-up shows the mainland.
TEST_F(PreferencesTest, ANamedPipeInPlaceOfTheSettingsIsNotRead)
{
    ASSERT_TRUE(QDir().mkpath(programFolder()));
    // A FIFO at the settings path: opening it to read would block until a writer appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    EXPECT_EQ(LoadRegionSetting(), Region::Metropole);
}

// A region that cannot be saved holds for the session, and a warning says why.
TEST_F(PreferencesTest, ARegionThatCannotBeSavedIsShownAndTheWarningSaysWhy)
{
    // For root, permission bits stop nothing, so the cases that rely on them are skipped there.
    const bool root = ::geteuid() == 0;  // permissions do not stop root
    const struct {
        const char* what;
        bool needsPermissions;
        // make builds the broken state from the folder and file paths. It returns false when it
        // could not, and the ASSERT below then stops the case.
        std::function<bool(const QString& folder, const QString& file)> make;
        const char* reason;
    } cases[] = {
        {"named pipe", false,
         [](const QString&, const QString& file) {
             return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
         },
         "ce n'est pas un fichier ordinaire"},
        {"a file in place of the folder", false,
         [](const QString& folder, const QString&) {
             // The folder is replaced by a plain file of the same name, so the settings file
             // cannot be created under it.
             return QDir().rmdir(folder) && QFile(folder).open(QIODevice::WriteOnly);
         },
         "accès refusé"},
        {"read-only folder", true,
         [](const QString& folder, const QString&) {
             return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
         },
         "accès refusé"},
        {"read-only file", true,
         [](const QString&, const QString& file) {
             // A saved file exists first, so the failure comes from its permissions and not from
             // its absence.
             QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("region"), QStringLiteral("guyane"));
             return QFile::setPermissions(file, QFile::ReadOwner);
         },
         "accès refusé"},
        {"unreadable file", true,
         [](const QString&, const QString& file) {
             QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("region"), QStringLiteral("guyane"));
             return QFile::setPermissions(file, QFile::WriteOwner);
         },
         "accès refusé"},
    };
    load(QStringLiteral("03/04/2026"));
    Windows().ShowPreferences();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsPermissions && root)
            continue;
        // Each case starts on the mainland, so Down always goes to Alsace-Moselle.
        calendar.calendar.setRegion(Region::Metropole);
        // Either the folder is removed or nothing is there. In the second case's aftermath the
        // path is a plain file, which removeRecursively leaves and QFile::remove below deletes.
        ASSERT_TRUE(QDir(programFolder()).removeRecursively() || !QFile::exists(programFolder()));
        QFile::remove(programFolder());
        ASSERT_TRUE(QDir().mkpath(programFolder()));
        ASSERT_TRUE(c.make(programFolder(), settingsFile()));

        // The messages shown while it lives end up in texts, and the case expects exactly one.
        MessageCatcher messages;
        // The window is shown again for each case so the box starts on the region just reset.
        Preferences().showPreferences();
        QTest::keyClick(Preferences().regionBox(), Qt::Key_Down);
        EXPECT_EQ(TheCalendar().region(), Region::AlsaceMoselle);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("2026 — Alsace-Moselle"));
        EXPECT_EQ(messages.texts,
                  QStringList{QStringLiteral("Impossible d'enregistrer la région dans le fichier\n« %1 » : %2.\n"
                                             "La région « Alsace-Moselle » vaut jusqu'à la fermeture du calendrier.")
                                  .arg(settingsFile(), QString::fromUtf8(c.reason))});
        // Owner permissions are restored so the next case, and the removal of the temporary
        // folder, can delete what this case left.
        QFile::setPermissions(programFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

Place PlaceNamed(std::string_view key)
{
    // value() throws for an unknown key, which fails the case instead of comparing with an empty
    // place.
    return PlaceOfKey(key).value();
}

// The place read at start-up: a built-in place's key or "lat,lon", quoted as the program
// writes it or by hand; anything else, and nothing, give the region's own place.
TEST_F(PreferencesTest, TheSavedPlaceIsShownAtStartUp)
{
    using namespace std::string_view_literals;
    // Several rules meet here. A saved place wins over the region's place (guyane with
    // strasbourg). Keys are matched as written ("Lyon" is refused). Unquoted "45.5,-73.6" reaches
    // the loader as a QSettings list of two texts and is still read. Latitudes past 90, longitudes
    // past 180, nan, an overflowing number, three numbers, empty or unreadable bytes, and an empty
    // file all give Paris.
    const struct {
        std::string_view file;
        Place shown;
    } cases[] = {
        {"[General]\nregion=metropole\nlieu=lyon\n"sv, PlaceNamed("lyon")},
        {"[General]\nregion=guyane\nlieu=strasbourg\n"sv, PlaceNamed("strasbourg")},
        {"[General]\nlieu=\"45.5,-73.6\"\n"sv, PlaceNamed("45.5,-73.6")},
        {"[General]\nlieu=45.5,-73.6\n"sv, PlaceNamed("45.5,-73.6")},  // a list for QSettings
        {"[General]\nregion=reunion\n"sv, PlaceNamed("saint-denis")},
        {"[General]\nregion=reunion\nlieu=ailleurs\n"sv, PlaceNamed("saint-denis")},
        {"[General]\nlieu=Lyon\n"sv, ParisPlace},
        {"[General]\nlieu=95,2\n"sv, ParisPlace},
        {"[General]\nlieu=48.8,181\n"sv, ParisPlace},
        {"[General]\nlieu=nan,2\n"sv, ParisPlace},
        {"[General]\nlieu=1e999,2\n"sv, ParisPlace},
        {"[General]\nlieu=48.8,2.3,7\n"sv, ParisPlace},
        {"[General]\nlieu=\n"sv, ParisPlace},
        {"[General]\nlieu\n"sv, ParisPlace},
        {"\xff\xfe\x00lieu=\x80\x00"sv, ParisPlace},
        {""sv, ParisPlace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file));
        writeSettings(QByteArray(c.file.data(), static_cast<qsizetype>(c.file.size())));
        // A calendar is built as at start-up: a fixed day and both loaders. The place it ends with
        // is the one checked, so the region's own place is covered too.
        const FixedClock clock(2026, 6, 21);
        const DesktopCalendar shown(clock, LoadRegionSetting(), LoadPlaceSetting());
        EXPECT_EQ(shown.place(), c.shown);
    }
    ASSERT_TRUE(QFile::remove(settingsFile()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    // For a FIFO the loader gives no place at all, without reading.
    EXPECT_EQ(LoadPlaceSetting(), std::nullopt);  // a named pipe is not read
}

// The window's list and box: a choice is shown at once and saved; a typed place keeps the
// clocks of the nearest built-in one; a text that is no place is refused with a message.
TEST_F(PreferencesTest, ThePlaceIsChosenFromTheListOrTyped)
{
    load(QStringLiteral("21/06/2026"));
    Windows().ShowPreferences();
    PlaceChoice* choice = Preferences().placeChoice();
    QComboBox* list = choice->placeBox();
    QLineEdit* typed = choice->coordinatesBox();
    // One entry per built-in place, plus one last entry for typed coordinates.
    ASSERT_EQ(list->count(), static_cast<int>(PlaceTable().size()) + 1);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Paris"));
    EXPECT_EQ(list->itemText(16), QStringLiteral("Pointe-à-Pitre"));
    EXPECT_EQ(list->currentText(), QStringLiteral("Paris"));
    EXPECT_TRUE(typed->text().isEmpty());

    // A place picked from the list is saved by its key.
    QTest::keyClick(list, Qt::Key_Down);  // the next place of the list
    EXPECT_EQ(TheCalendar().place(), PlaceNamed("ajaccio"));
    EXPECT_EQ(savedPlace(), QStringLiteral("ajaccio"));

    typed->setFocus();
    // The space after the comma is accepted. The coordinates are saved and shown without it
    // ("43.6,3.88"), and the place keeps Marseille's clocks, that of the nearest built-in place.
    QTest::keyClicks(typed, QStringLiteral("43.6, 3.88"));
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(TheCalendar().place(), PlaceNamed("43.6,3.88"));
    EXPECT_EQ(TheCalendar().place().zoneTown, "Marseille");
    EXPECT_EQ(savedPlace(), QStringLiteral("43.6,3.88"));
    EXPECT_EQ(list->currentText(), QStringLiteral("Latitude et longitude saisies"));
    EXPECT_EQ(typed->text(), QStringLiteral("43.6,3.88"));

    // A name that is no key, decimal commas, a latitude of 91 and a lone number are each refused
    // with one message. The message quotes the text without its spaces, and the place and the box
    // go back to the last accepted coordinates.
    for (const char* text : {"Montpellier", "43,6 3,88", "91,0", "43.6"}) {
        SCOPED_TRACE(text);
        MessageCatcher messages;
        // selectAll makes the typed text replace the box's content instead of adding to it.
        typed->selectAll();
        QTest::keyClicks(typed, QString::fromUtf8(text));
        QTest::keyClick(typed, Qt::Key_Return);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("« %1 » n'est pas un lieu : ")
                                                     .arg(QString::fromUtf8(text).remove(u' '))));
        EXPECT_EQ(TheCalendar().place(), PlaceNamed("43.6,3.88"));
        EXPECT_EQ(typed->text(), QStringLiteral("43.6,3.88"));
    }

    // A built-in place's key typed is that place.
    typed->selectAll();
    // A typed key selects the list entry for that place and empties the coordinates box.
    QTest::keyClicks(typed, QStringLiteral("cayenne"));
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(TheCalendar().place(), PlaceNamed("cayenne"));
    EXPECT_EQ(list->currentText(), QStringLiteral("Cayenne"));
    EXPECT_TRUE(typed->text().isEmpty());

    // Back to the region's own place: the place follows the region again, nothing is saved.
    list->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, the signal the choice listens to, so it is
    // emitted as a person's pick would.
    emit list->activated(0);
    EXPECT_EQ(TheCalendar().place(), ParisPlace);
    // Choosing the region's own place removes the saved key instead of saving "paris".
    EXPECT_TRUE(savedPlace().isNull());
}

// An overseas region brings its préfecture while no other place is chosen; a chosen place
// stays. The list shows the place the region brings.
TEST_F(PreferencesTest, AnOverseasRegionBringsItsPrefectureUnlessAPlaceIsChosen)
{
    load(QStringLiteral("21/06/2026"));
    Windows().ShowPreferences();
    QComboBox* regions = Preferences().regionBox();
    QComboBox* places = Preferences().placeChoice()->placeBox();
    const int guadeloupe = regions->findText(QStringLiteral("Guadeloupe"));
    ASSERT_GE(guadeloupe, 0);
    // The signal is emitted by hand, as for the place list above.
    regions->setCurrentIndex(guadeloupe);
    emit regions->activated(guadeloupe);
    EXPECT_EQ(TheCalendar().place(), PlaceNamed("pointe-a-pitre"));
    EXPECT_EQ(places->currentText(), QStringLiteral("Pointe-à-Pitre"));
    // The préfecture brought by the region is shown but not saved as a chosen place.
    EXPECT_TRUE(savedPlace().isNull());

    const int lille = places->findText(QStringLiteral("Lille"));
    places->setCurrentIndex(lille);
    emit places->activated(lille);
    EXPECT_EQ(savedPlace(), QStringLiteral("lille"));
    // Going back to the mainland keeps the place the person chose, Lille, instead of bringing
    // Paris.
    regions->setCurrentIndex(0);
    emit regions->activated(0);
    EXPECT_EQ(TheCalendar().region(), Region::Metropole);
    EXPECT_EQ(TheCalendar().place(), PlaceNamed("lille"));
    EXPECT_EQ(places->currentText(), QStringLiteral("Lille"));
    EXPECT_EQ(savedPlace(), QStringLiteral("lille"));
}

// A place that cannot be saved holds for the session, and a warning says why.
TEST_F(PreferencesTest, APlaceThatCannotBeSavedIsShownAndTheWarningSaysWhy)
{
    load(QStringLiteral("21/06/2026"));
    Windows().ShowPreferences();
    ASSERT_TRUE(QDir().mkpath(programFolder()));
    // With a FIFO at the settings path, the place is applied but cannot be saved.
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    MessageCatcher messages;
    QLineEdit* typed = Preferences().placeChoice()->coordinatesBox();
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("-21.1,55.5"));
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(TheCalendar().place(), PlaceNamed("-21.1,55.5"));
    // The message writes the place from its numbers: -21.1 becomes 21,10° S and 55.5 becomes
    // 55,50° E, with two decimals and a French comma.
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral("Impossible d'enregistrer le lieu dans le fichier\n« %1 » : "
                                         "ce n'est pas un fichier ordinaire.\n"
                                         "Le lieu « 21,10° S 55,50° E » vaut jusqu'à la fermeture du calendrier.")
                              .arg(settingsFile())});
}

}  // namespace

namespace {

// What screen readers are told of the region list: its label's name, and the values told.
std::vector<QString>& ValuesTold()
{
    // A function-local static, so that RecordValue, a plain function, has somewhere to put what it
    // receives.
    static std::vector<QString> values;
    return values;
}
// Events other than ValueChanged are ignored. The type check makes the cast match the event.
void RecordValue(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ValueChanged)
        ValuesTold().push_back(static_cast<QAccessibleValueChangeEvent*>(event)->value().toString());
}

// Every value told from SetUp on is recorded. TearDown removes the taker before the base teardown,
// so later cases record nothing.
struct RegionReadingTest : PreferencesTest {
    void SetUp() override
    {
        PreferencesTest::SetUp();
        ValuesTold().clear();
        SetAnnouncementTaker(RecordValue);
    }
    void TearDown() override
    {
        SetAnnouncementTaker({});
        PreferencesTest::TearDown();
    }
    // What a screen reader says first of a list: the name of the label that names it.
    QString labelSaid(QComboBox* box = nullptr)
    {
        // Without a box this reads the region list. The text is the name of the first label
        // related to the list, and it is empty when there is none.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box ? box : Preferences().regionBox());
        const auto labels = list->relations(QAccessible::Label);
        return labels.empty() ? QString() : labels.front().first->text(QAccessible::Name);
    }
};

TEST_F(RegionReadingTest, TheListSaysItsRegionAndEachChange)
{
    load();
    Windows().ShowPreferences();
    QComboBox* list = Preferences().regionBox();
    // The label's name carries the current entry, so a reader says the region along with the
    // list's title.
    EXPECT_EQ(labelSaid(), QStringLiteral("Jours fériés de la région : France métropolitaine"));

    const struct {
        const char* rule;
        Qt::Key key;
        QString region;
    } cases[] = {
        {"Down: the next region", Qt::Key_Down, QStringLiteral("Alsace-Moselle")},
        {"Up: back to the mainland", Qt::Key_Up, QStringLiteral("France métropolitaine")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ValuesTold().clear();
        QTest::keyClick(list, c.key);
        // Each key tells the new entry once, and nothing else.
        EXPECT_EQ(ValuesTold(), std::vector<QString>{c.region});
        EXPECT_EQ(labelSaid(), QStringLiteral("Jours fériés de la région : ") + c.region);
        // The value the list reports to assistive tools is its entry's index.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->valueInterface()->currentValue(), list->currentIndex());
    }
}

// The place's and the display size's lists are said as the region's is.
TEST_F(RegionReadingTest, TheOtherListsSayTheirEntries)
{
    load();
    Windows().ShowPreferences();
    QComboBox* places = Preferences().placeChoice()->placeBox();
    EXPECT_EQ(labelSaid(places), QStringLiteral("Lever et coucher du soleil à : ") + places->currentText());
    EXPECT_EQ(labelSaid(Preferences().displaySizeChoice()->sizeBox()),
              QStringLiteral("Taille d'affichage : ") + Preferences().displaySizeChoice()->sizeBox()->currentText());

    ValuesTold().clear();
    QTest::keyClick(places, Qt::Key_Down);
    EXPECT_EQ(ValuesTold(), std::vector<QString>{places->currentText()});
    EXPECT_EQ(labelSaid(places), QStringLiteral("Lever et coucher du soleil à : ") + places->currentText());
    QTest::keyClick(places, Qt::Key_Up);
}

TEST_F(RegionReadingTest, AScreenReaderSettingTheValueChoosesTheRegion)
{
    load();
    Windows().ShowPreferences();
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(Preferences().regionBox())->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue(), 0);
    // The values range over the table's indices, from 0 to its size minus one.
    EXPECT_EQ(value->maximumValue(), static_cast<int>(RegionTable.size()) - 1);
    // Setting a value chooses and saves the region, as a key press in the box would.
    value->setCurrentValue(1);
    EXPECT_EQ(TheCalendar().region(), RegionTable[1].region);
    EXPECT_EQ(savedRegion().toStdString(), RegionTable[1].key);
    // One past the last index is ignored: the region stays on entry 1.
    value->setCurrentValue(static_cast<int>(RegionTable.size()));  // past the last entry
    EXPECT_EQ(TheCalendar().region(), RegionTable[1].region);
}

TEST_F(RegionReadingTest, OpeningOnTheSavedRegionSaysIt)
{
    load();
    // The region is chosen before the window first opens, so the label must already say it.
    ChooseRegion(Region::AlsaceMoselle);
    Windows().ShowPreferences();
    EXPECT_EQ(labelSaid(), QStringLiteral("Jours fériés de la région : Alsace-Moselle"));
    // The mainland is put back before the case ends.
    ChooseRegion(Region::Metropole);
}

}  // namespace
