// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/key_preview.h"

#include "ui/key_codes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A window with a text box, whose preview logs what its handlers see and cancels the key
// codes and characters it is told to.
struct PreviewedWindow {
    explicit PreviewedWindow(std::string windowName)
        : name(std::move(windowName))
    {
        box = new QLineEdit(&window);
        new KeyPreview(&window, {
            [this](int& code, int) {
                log.push_back("down " + std::to_string(code));
                if (code == cancelDown)
                    code = 0;
            },
            [this](int& ascii) {
                log.push_back("press " + std::to_string(ascii));
                if (ascii == cancelPress)
                    ascii = 0;
            },
            [this](int& code, int) { log.push_back("up " + std::to_string(code)); },
        });
        window.resize(200, 60);
    }

    void focus()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << name;
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box) << name;
    }

    std::string name;
    QWidget window;
    QLineEdit* box = nullptr;
    int cancelDown = -1;
    int cancelPress = -1;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(KeyPreview, TheWindowSeesKeysBeforeItsFocusedControl)
{
    PreviewedWindow a("a");
    a.focus();
    QTest::keyClick(a.box, Qt::Key_7);
    EXPECT_EQ(a.log, (Log{"down 55", "press 55", "up 55"}));
    EXPECT_EQ(a.box->text(), "7");
}

// A key the window handled on its way down is finished there: its key-up reaches neither
// the window's key-up handler nor the control, and so cannot be handed to another window.
TEST(KeyPreview, AKeyHandledOnItsWayDownGivesNoKeyUp)
{
    PreviewedWindow a("a");
    a.cancelDown = KeyCodes::Space;
    a.cancelPress = 'x';
    a.focus();
    QTest::keyClick(a.box, Qt::Key_Space);
    EXPECT_EQ(a.log, (Log{"down 32", "press 32"}));
    a.log.clear();
    QTest::keyClick(a.box, Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(a.log, (Log{"down 88", "press 120"}));
    EXPECT_EQ(a.box->text(), "");

    // The same keys, not handled, come up as usual.
    a.cancelDown = a.cancelPress = -1;
    a.log.clear();
    QTest::keyClick(a.box, Qt::Key_Space);
    EXPECT_EQ(a.log, (Log{"down 32", "press 32", "up 32"}));
    EXPECT_EQ(a.box->text(), " ");
}

// Space and Return press a focused button, as on any desktop: the window, which would
// take Space for itself, sees neither; other keys it sees first as usual.
TEST(KeyPreview, AFocusedButtonGetsSpaceAndReturn)
{
    PreviewedWindow a("a");
    a.cancelDown = KeyCodes::Space;
    auto* button = new QPushButton(QStringLiteral("OK"), &a.window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    a.focus();
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);

    // Each key pressed and released is one click.
    const struct {
        const char* rule;
        Qt::Key key;
    } presses[] = {
        {"Space", Qt::Key_Space},
        {"Return, which a button outside a dialog ignores on its own", Qt::Key_Return},
        {"the keypad's Enter", Qt::Key_Enter},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.rule);
        clicks = 0;
        QTest::keyClick(button, press.key);
        EXPECT_EQ(clicks, 1);
    }
    EXPECT_TRUE(a.log.empty());
    QTest::keyClick(button, Qt::Key_F1);
    EXPECT_EQ(a.log, (Log{"down 112", "up 112"}));

    // Back in the text box, Space is the window's again, and presses nothing.
    a.box->setFocus();
    a.log.clear();
    clicks = 0;
    QTest::keyClick(a.box, Qt::Key_Space);
    EXPECT_EQ(a.log, (Log{"down 32", "press 32"}));
    EXPECT_EQ(clicks, 0);
}

// The focus moves to another window between a key's down and up: the key-up acts in
// neither window. Held down meanwhile, auto-repeat gives downs and one final up.
TEST(KeyPreview, AKeyUpActsOnlyInTheWindowThatSawItsKeyDown)
{
    PreviewedWindow a("a");
    PreviewedWindow b("b");
    a.focus();
    QTest::keyPress(a.box, Qt::Key_F3);
    b.focus();
    QTest::keyRelease(b.box, Qt::Key_F3);
    EXPECT_EQ(a.log, (Log{"down 114"}));
    EXPECT_EQ(b.log, Log{});

    // The key went down in a, came up in b, then goes down in b and up in a (the focus
    // having moved back): a's old key-down no longer counts.
    a.log.clear();
    a.focus();
    QTest::keyPress(a.box, Qt::Key_F6);  // a's key-down, whose key-up is lost
    b.focus();
    QTest::keyPress(b.box, Qt::Key_F6);
    a.focus();
    QTest::keyRelease(a.box, Qt::Key_F6);
    EXPECT_EQ(a.log, (Log{"down 117"}));
    EXPECT_EQ(b.log, (Log{"down 117"}));

    a.log.clear();
    QTest::keyPress(a.box, Qt::Key_F7);
    QTest::keyPress(a.box, Qt::Key_F7, Qt::NoModifier);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(a.box, &repeatUp);
    QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(a.box, &repeatDown);
    QTest::keyRelease(a.box, Qt::Key_F7);
    EXPECT_EQ(a.log, (Log{"down 118", "down 118", "down 118", "up 118"}));
}

}  // namespace
