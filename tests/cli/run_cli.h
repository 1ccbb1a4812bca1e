// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Runs calendrier-cli with exactly these argument bytes and gives what it wrote and its
// exit status (-1 when it did not exit normally, for instance on a crash).
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// With outputPath, standard output goes to that file instead (out stays empty).
CliRun RunCli(const std::vector<std::string>& args, const char* outputPath = nullptr);
// The same with another program.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const char* outputPath = nullptr);
