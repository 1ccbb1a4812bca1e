// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/cli_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Runs one calendrier-cli command in the test's own process, as main would.

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Loads the built-in tables and runs the command on the system clock, or on the clock given.
CommandRun RunCommand(const CliCommand& command, std::vector<std::string_view> args);
CommandRun RunCommand(const CliCommand& command, std::vector<std::string_view> args, const Clock& clock);

// Bad arguments: nothing on standard output, the French message, exit status 2.
void ExpectRefused(const CliCommand& command, std::vector<std::string_view> args, const char* message);

std::vector<std::string> Lines(const std::string& text);

// Runs in a fresh folder of its own, the working folder where files are written.
class InTemporaryFolder : public ::testing::Test {
protected:
    std::filesystem::path previous;
    std::filesystem::path folder;
    void SetUp() override;
    void TearDown() override;
};
