// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window as a screen reader reads it: the page, its headings and links, the
// link Tab reaches and the page a link leads to.

#include "views/help/help_window.h"

#include "ui/painted_items.h"
#include "ui/window_hub.h"
#include "test_calendar.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A small manual: headings with their anchors, a link split by a bold word, one to
// another page and a command link with a picture, in a table.
const char* const ManualPage = R"(<html><head><title>Manuel d'essai</title></head><body>
<h1><a name="thome">Calendrier Perpétuel</a></h1>
<p>Un texte. <a href="#tmois">La vue du <b>mois</b></a> et <a href="autre.htm#tfin">une autre page</a>.</p>
<table><tr><td><a href="bx_zz.gif"><img src="x.png" alt="">&nbsp;Une commande&nbsp; inconnue</a></td></tr></table>
<h2><a name="tmois">La vue du mois</a></h2>
<p>Texte du mois, <a href="#thome">retour au début</a>.</p>
</body></html>)";
// The page that the manual's "une autre page" link leads to. Its anchor tfin names the heading
// that following that link must announce.
const char* const OtherPage = R"(<html><body><h1>Autre page</h1><p>Début.</p>
<h2><a name="tfin">Fin de l'autre page</a></h2><p>Fin.</p></body></html>)";

// One thing the accessibility layer told, as a role and a name. The defaulted equality lets whole
// vectors of them be compared in one EXPECT_EQ.
struct Told {
    QAccessible::Role role;
    QString name;
    bool operator==(const Told&) const = default;
};
// Lets gtest print a Told in a failure message: the role as its integer value, a space, then the
// name.
std::ostream& operator<<(std::ostream& out, const Told& told)
{
    return out << int(told.role) << " " << told.name.toStdString();
}
// The focus announcements gathered during a case. It is a function-local static so that the plain
// function RecordFocus, which cannot capture, can reach it.
std::vector<Told>& FocusTold()
{
    static std::vector<Told> told;
    return told;
}
// Keeps only Focus events that carry an interface, each as its role and accessible name. Any other
// event type, or a focus event without an interface, is dropped.
void RecordFocus(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    if (event->type() == QAccessible::Focus && face)
        FocusTold().push_back({face->role(), face->text(QAccessible::Name)});
}

// Writes both pages into a temporary folder and points the manual finder at Manuel.htm there. It
// connects the help window to a local owner and sends every announcement into FocusTold.
struct HelpReadingTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};
    QTemporaryDir folder;
    QObject owner;
    LazyWindow<HelpWindow> help;

    void SetUp() override
    {
        // Without the folder the pages cannot be written, so the case stops here.
        ASSERT_TRUE(folder.isValid());
        write("Manuel.htm", ManualPage);
        write("autre.htm", OtherPage);
        // autre.htm lies in the same folder, so the manual's relative link "autre.htm#tfin"
        // resolves beside this path.
        const std::filesystem::path manual = folder.filePath(QStringLiteral("Manuel.htm")).toStdString();
        // The finder returns this same path for every lookup, so ShowHelp reads the test's small
        // manual.
        SetManualFinder([manual] { return std::optional(manual); });
        ConnectHelp(&owner, help);
        // Cleared before the taker is set, so no announcement recorded in an earlier case is
        // counted here.
        FocusTold().clear();
        SetAnnouncementTaker(RecordFocus);
    }
    void TearDown() override
    {
        // The taker and finder are reset to empty, then the window hub is replaced by a default
        // one, so no connection made in SetUp outlives the case.
        SetAnnouncementTaker({});
        SetManualFinder({});
        Windows() = WindowHub{};
    }
    // ASSERT_TRUE here returns only from this helper, not from SetUp. A failed open reports a
    // failure and leaves the page unwritten.
    void write(const char* name, const char* text)
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The help window at `topic`, with the keyboard in its browser.
    HelpBrowser* showWithKeyboard(const char* topic)
    {
        // The window is shown, made active and its browser given focus, in that order. The events
        // are then processed, so the focus announcements and the scroll to the topic have happened
        // before the caller looks.
        HelpWindow::ShowHelp(help, QString::fromLatin1(topic));
        QApplication::setActiveWindow(&help.get());
        help.get().browser()->setFocus();
        QApplication::processEvents();
        return help.get().browser();
    }
    // The browser's accessible interface, as a screen reader would query it.
    static QAccessibleInterface* faceOf(HelpBrowser* browser) { return QAccessible::queryAccessibleInterface(browser); }
    // The browser's children that are the page's own: its headings and links.
    static std::vector<Told> pageChildren(HelpBrowser* browser)
    {
        std::vector<Told> children;
        QAccessibleInterface* face = faceOf(browser);
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            if (child->role() == QAccessible::Link || child->role() == QAccessible::Heading)
                children.push_back({child->role(), child->text(QAccessible::Name)});
        }
        return children;
    }
};

// Short names for the two roles used in the expected lists.
constexpr QAccessible::Role Heading = QAccessible::Heading;
constexpr QAccessible::Role Link = QAccessible::Link;

TEST_F(HelpReadingTest, ThePageIsADocumentWithItsTextHeadingsAndLinks)
{
    HelpBrowser* browser = showWithKeyboard("home");
    QAccessibleInterface* face = faceOf(browser);
    // The browser must present itself as a document rather than a label, so screen readers read
    // the page as a page.
    EXPECT_EQ(face->role(), QAccessible::Document);  // not a label
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Manuel"));
    // The expected order is the page's order. The link split by <b> must come as one link with one
    // name, and the picture link is named by its text alone.
    EXPECT_EQ(pageChildren(browser), (std::vector<Told>{
                                         {Heading, QStringLiteral("Calendrier Perpétuel")},
                                         {Link, QStringLiteral("La vue du mois")},
                                         {Link, QStringLiteral("une autre page")},
                                         {Link, QStringLiteral("Une commande inconnue")},
                                         {Heading, QStringLiteral("La vue du mois")},
                                         {Link, QStringLiteral("retour au début")},
                                     }));
    // A screen reader reads the page through this interface, so the case cannot go on without it.
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    // The whole text, from offset 0 to the character count.
    const QString whole = text->text(0, text->characterCount());
    EXPECT_TRUE(whole.startsWith(QStringLiteral("Calendrier Perpétuel\nUn texte. La vue du mois")));
    EXPECT_TRUE(whole.endsWith(QStringLiteral("Texte du mois, retour au début.")));
    EXPECT_FALSE(whole.contains(QChar::ObjectReplacementCharacter));  // the command's picture
    // Every character must be printable or a newline. Any other is reported by its code point in
    // hexadecimal.
    for (const QChar c : whole)
        EXPECT_TRUE(c.isPrint() || c == u'\n') << "U+" << QString::number(c.unicode(), 16).toStdString();
    // One run of attributes over the whole text, so that no reader cuts a line short.
    int start = -1, end = -1;
    // Attributes are asked at offset 3, inside the first heading. The run found must still span
    // from 0 to the very end.
    text->attributes(3, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, text->characterCount());
}

TEST_F(HelpReadingTest, TabAndShiftTabGoThroughTheLinksAndTellEach)
{
    HelpBrowser* browser = showWithKeyboard("home");
    // Drops the announcements that showing the window made.
    FocusTold().clear();
    // The cases run in order, and each starts from the link the one before it reached, since the
    // focus carries over between them.
    const struct {
        const char* rule;
        Qt::KeyboardModifiers modifiers;
        QString link;
    } cases[] = {
        {"Tab: the first link", Qt::NoModifier, QStringLiteral("La vue du mois")},
        {"Tab: the next one", Qt::NoModifier, QStringLiteral("une autre page")},
        {"Tab: a picture's link by its text", Qt::NoModifier, QStringLiteral("Une commande inconnue")},
        {"Shift+Tab: back", Qt::ShiftModifier, QStringLiteral("une autre page")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        FocusTold().clear();
        // Shift+Tab is sent as Key_Backtab with the Shift modifier, as a keyboard delivers it. A
        // case with no modifier sends a plain Tab.
        QTest::keyClick(browser, c.modifiers ? Qt::Key_Backtab : Qt::Key_Tab, c.modifiers);
        QApplication::processEvents();
        // Exactly one focus announcement per key, naming the link reached.
        EXPECT_EQ(FocusTold(), (std::vector<Told>{{Link, c.link}}));
        // The focused child that the interface reports must agree with the announcement and carry
        // the focused state.
        QAccessibleInterface* focused = faceOf(browser)->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name), c.link);
        EXPECT_TRUE(focused->state().focused);
    }
}

TEST_F(HelpReadingTest, TheKeyboardStartsAtTheTopicsHeading)
{
    // Tab goes on from the topic's heading, and Shift+Tab back to the link before it.
    const struct {
        const char* rule;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString link;
    } cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("retour au début")},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("Une commande inconnue")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each case shows the topic anew, so both keys start at its heading rather than where the
        // other case left the focus.
        HelpBrowser* browser = showWithKeyboard("mois");
        // The heading shares its text with the first link, so this name alone does not tell them
        // apart. The key sent next does.
        EXPECT_EQ(faceOf(browser)->focusChild()->text(QAccessible::Name), QStringLiteral("La vue du mois"));
        QTest::keyClick(browser, c.key, c.modifiers);
        // From the tmois heading, Tab reaches the link after it in the page, and Shift+Tab reaches
        // the picture link before it.
        EXPECT_EQ(faceOf(browser)->focusChild()->text(QAccessible::Name), c.link);
    }
}

TEST_F(HelpReadingTest, FollowingALinkTellsTheHeadingItLeadsTo)
{
    const struct {
        const char* rule;
        // How the link is taken, which differs between the two cases.
        std::function<void(HelpBrowser*)> follow;
        QString heading;
    } cases[] = {
        {"Return on the link Tab reached, in the page",
         [](HelpBrowser* browser) {
             // The first Tab from the top reaches "La vue du mois", whose target #tmois lies in
             // the same page.
             QTest::keyClick(browser, Qt::Key_Tab);
             QTest::keyClick(browser, Qt::Key_Return);
         },
         QStringLiteral("La vue du mois")},
        {"a screen reader's press on a link, to another page",
         [](HelpBrowser* browser) {
             // Finds the link by its accessible name and triggers its press action, as a screen
             // reader does. The target is autre.htm#tfin.
             QAccessibleInterface* face = faceOf(browser);
             for (int i = 0; i < face->childCount(); ++i) {
                 if (face->child(i)->text(QAccessible::Name) == QStringLiteral("une autre page"))
                     face->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
             }
         },
         QStringLiteral("Fin de l'autre page")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        HelpBrowser* browser = showWithKeyboard("home");
        // Lets the events of showing the window settle before the link is followed.
        QApplication::processEvents();
        c.follow(browser);
        // Cleared after the follow but before the queued events run. The heading announcement must
        // therefore come from those events.
        FocusTold().clear();
        QApplication::processEvents();
        EXPECT_EQ(FocusTold(), (std::vector<Told>{{Heading, c.heading}}));
        // Tab goes on from the heading shown, to the page's next link or none.
        EXPECT_EQ(faceOf(browser)->focusChild()->text(QAccessible::Name), c.heading);
    }
}

TEST_F(HelpReadingTest, TheEndOfThePageAnswersEverySearch)
{
    // A reader asks for the word, sentence or line at the caret, which may be at the
    // very end of the text: Qt's own search for a sentence there never ended.
    QAccessibleTextInterface* text = faceOf(showWithKeyboard("home"))->textInterface();
    // The offset just past the last character, where a caret at the end of the page stands.
    const int end = text->characterCount();
    for (const QAccessible::TextBoundaryType unit : {QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                                     QAccessible::ParagraphBoundary, QAccessible::LineBoundary}) {
        SCOPED_TRACE(int(unit));
        int start = -1, stop = -1;
        // At the end, the unit at the offset must hold text and end exactly at the end.
        EXPECT_FALSE(text->textAtOffset(end, unit, &start, &stop).isEmpty());
        EXPECT_EQ(stop, end);
        // The unit before the end must hold text and end no later than the end.
        EXPECT_FALSE(text->textBeforeOffset(end, unit, &start, &stop).isEmpty());
        EXPECT_LE(stop, end);
        // Nothing lies after the end, for any unit.
        EXPECT_TRUE(text->textAfterOffset(end, unit, &start, &stop).isEmpty());
    }
}

}  // namespace
