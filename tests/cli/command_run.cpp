// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_run.h"

#include "engine/clock.h"
#include "engine/tables.h"

#include <gmock/gmock.h>

#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

CommandRun RunCommand(const CliCommand& command, std::vector<std::string_view> args)
{
    // The system clock ties the result to the real date; tests that need a fixed day pass their
    // own clock to the overload below.
    return RunCommand(command, std::move(args), SystemClock());
}

CommandRun RunCommand(const CliCommand& command, std::vector<std::string_view> args, const Clock& clock)
{
    // The command writes into these string streams rather than the process's own streams, so each
    // run's two outputs are captured apart and compared whole.
    std::ostringstream out, err;
    CommandRun run;
    run.status = RunCliCommand(command, args, clock, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

void ExpectRefused(const CliCommand& command, std::vector<std::string_view> args, const char* message)
{
    SCOPED_TRACE(message);
    const CommandRun run = RunCommand(command, std::move(args));
    // Status 2 marks refused arguments, and an empty standard output shows the command refused
    // before writing anything.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, ::testing::HasSubstr(message));
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline, so "a\nb\n" gives two lines with no empty third one, and empty
    // text gives no lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void InTemporaryFolder::SetUp()
{
    previous = fs::current_path();
    // The process id in the name keeps test processes running side by side out of each other's
    // folders; remove_all first clears whatever an earlier run with the same id left behind.
    folder = fs::temp_directory_path() / ("calendrier-cli-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
}

void InTemporaryFolder::TearDown()
{
    // The working folder is restored before the temporary one is removed, so the process never
    // stays inside a deleted folder.
    fs::current_path(previous);
    fs::remove_all(folder);
}
