#include "views/year/year_window_fixture.h"

#include "engine/region.h"
#include "views/preferences/preferences_window.h"
#include "views/preferences/region_setting.h"
#include "views/year/about_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

const QColor DarkRed(128, 0, 0);

// The year view with the preferences connected, and settings in a private folder.
struct PreferencesTest : YearWindowTest {
    QTemporaryDir settingsFolder;

    void SetUp() override
    {
        YearWindowTest::SetUp();
        ASSERT_TRUE(settingsFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        ConnectPreferences(qApp);
    }
    void TearDown() override
    {
        Preferences().hide();
        SetShownRegion(Region::Metropole);
        YearWindowTest::TearDown();
    }

    static QString savedRegion()
    {
        return QSettings(QStringLiteral("calendrier-perpetuel"), QStringLiteral("calendrier"))
            .value(QStringLiteral("region"))
            .toString();
    }

    // The colours of the texts printed on the row of the label `label`: its week day, day
    // number and label; none when the label was not printed.
    std::vector<QColor> rowColoursOf(const QString& label) const
    {
        for (const auto& r : printed) {
            if (r.text == label) {
                std::vector<QColor> colours;
                for (const auto& onRow : printedAt(r.y, r.x - 570, r.x))
                    colours.push_back(onRow.color);
                return colours;
            }
        }
        return {};
    }
};

TEST_F(PreferencesTest, AlsaceMoselleRedrawsTheYearWithGoodFridayAndSaintStephen)
{
    load(QStringLiteral("03/04/2026"));  // the page of April
    EXPECT_TRUE(rowColoursOf(QStringLiteral("VEND. SAINT")).empty());
    QTest::keyClick(w->Annee(), Qt::Key_F9);
    PreferencesWindow& preferences = Preferences();
    ASSERT_TRUE(preferences.isVisible());
    EXPECT_EQ(preferences.windowTitle(), QStringLiteral("Préférences"));
    EXPECT_EQ(preferences.regionBox()->currentText(), QStringLiteral("France métropolitaine"));

    printed.clear();
    QTest::keyClick(preferences.regionBox(), Qt::Key_Down);  // the next region of the list
    EXPECT_EQ(preferences.regionBox()->currentText(), QStringLiteral("Alsace-Moselle"));
    EXPECT_EQ(ShownRegion(), Region::AlsaceMoselle);
    EXPECT_EQ(savedRegion(), QStringLiteral("alsace-moselle"));
    // Drawn again at once: Friday 3 April is a rest day, in dark red.
    EXPECT_EQ(rowColoursOf(QStringLiteral("VEND. SAINT")), (std::vector<QColor>{DarkRed, DarkRed, DarkRed}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("2026 — Alsace-Moselle"));

    w->setPageIndex(3);  // October to December
    redraw();
    EXPECT_EQ(rowColoursOf(QStringLiteral("ST ÉTIENNE")), (std::vector<QColor>{DarkRed, DarkRed, DarkRed}));

    // Back to the mainland: the 26th is an ordinary Saturday, named by its saint.
    printed.clear();
    QTest::keyClick(preferences.regionBox(), Qt::Key_Up);
    EXPECT_EQ(ShownRegion(), Region::Metropole);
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
    ASSERT_EQ(preferences.regionBox()->count(), static_cast<int>(RegionTable.size()));
    for (int i = 0; i < preferences.regionBox()->count(); ++i)
        EXPECT_EQ(preferences.regionBox()->itemText(i).toStdString(), RegionTable[std::size_t(i)].name);
    QPushButton* close = preferences.findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Fermer"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(preferences.isVisible());
    EXPECT_EQ(ShownRegion(), Region::Metropole);  // nothing chosen
}

TEST_F(PreferencesTest, TheAboutBoxNamesTheRegionAndOpensThePreferences)
{
    EXPECT_FALSE(CopyrightText(QString(), QString()).contains(QStringLiteral("Jours fériés")));
    SetShownRegion(Region::Reunion);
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
    Show_Copyright(64);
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
            QSettings settings(QStringLiteral("calendrier-perpetuel"), QStringLiteral("calendrier"));
            if (c.saved)
                settings.setValue(QStringLiteral("region"), QString::fromUtf8(c.saved));
            else
                settings.remove(QStringLiteral("region"));
        }
        SetShownRegion(Region::Mayotte);
        LoadRegionSetting();
        EXPECT_EQ(ShownRegion(), c.shown);
    }
}

}  // namespace
