#include "ui/temp_folder.h"
#include "app/termination_signals.h"

#include <QEventLoop>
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
    QEventLoop loop;  // ended by the program's exit
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder));
    qunsetenv("TEMP");
}

}  // namespace
