// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/termination_signals.h"
#include "ui/temp_folder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

TEST(TerminationSignals, EndTheProgramAndRemoveTheTemporaryFolder)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    qputenv("TEMP", base.path().toUtf8());
    ASSERT_TRUE(MakeTempFolder());
    const std::filesystem::path folder = TempFolder();
    QuitOnTerminationSignals();

    std::raise(SIGTERM);
    // The application's own loop, as the program runs it, ended by the program's exit. (A
    // local loop would not run at all once an earlier run of this case had quit.)
    QObject deadline;
    QTimer::singleShot(5000, &deadline, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder));
    qunsetenv("TEMP");
}

}  // namespace
