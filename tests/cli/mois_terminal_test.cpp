// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// How calendrier-cli's standard output is connected.
enum class Output { Terminal, Pipe };

struct Environment {
    const char* noColor;              // null: NO_COLOR unset
    const char* term;                 // null: TERM unset
    const char* cliColorForce = nullptr;  // null: CLICOLOR_FORCE unset
};

// Runs "calendrier-cli mois 2026-12 --aujourdhui 2026-12-13", with --couleur=colour
// unless colour is null, its output on a pseudo terminal or a pipe and the environment
// given, and gives what it wrote there.
std::string runMois(Output output, Environment env, const char* colour = nullptr)
{
    int readEnd = -1;
    pid_t pid = -1;
    if (output == Output::Terminal) {
        pid = forkpty(&readEnd, nullptr, nullptr, nullptr);
    } else {
        int fds[2];
        if (pipe(fds) != 0)
            return "pipe impossible";
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
        } else {
            close(fds[1]);
            readEnd = fds[0];
        }
    }
    if (pid < 0)
        return "fork impossible";
    if (pid == 0) {
        env.noColor ? setenv("NO_COLOR", env.noColor, 1) : unsetenv("NO_COLOR");
        env.term ? setenv("TERM", env.term, 1) : unsetenv("TERM");
        env.cliColorForce ? setenv("CLICOLOR_FORCE", env.cliColorForce, 1) : unsetenv("CLICOLOR_FORCE");
        const std::string colourOption = std::string("--couleur=") + (colour ? colour : "");
        std::vector<const char*> argv{CALENDRIER_CLI, "mois", "2026-12", "--aujourdhui", "2026-12-13"};
        if (colour)
            argv.push_back(colourOption.c_str());
        argv.push_back(nullptr);
        execv(CALENDRIER_CLI, const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(readEnd, buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;  // end of the pipe, or EIO once the terminal's last writer has gone
    }
    close(readEnd);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    // The terminal turns each line feed into a carriage return and a line feed.
    std::erase(out, '\r');
    return out;
}

// The text without its escape sequences (ESC [ parameters letter) and without the legend.
std::string withoutStyles(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\033') {
            i = text.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
            continue;
        }
        plain += text[i];
    }
    const std::size_t legend = plain.find("Légende : ");
    if (legend != std::string::npos)
        plain.erase(legend, plain.find('\n', legend) + 1 - legend);
    return plain;
}

// By default (--couleur=auto), on a terminal the marked days and today carry escape
// sequences, unless NO_COLOR is set and not empty or the terminal is dumb or unnamed;
// through a pipe only when CLICOLOR_FORCE is set and not "0" (for less -R).
// --couleur=toujours and jamais decide alone. Either way the same text remains once the
// sequences and the legend are taken out.
TEST(MoisCommand, StylesOnlyOnAnAbleTerminal)
{
    const std::string piped = runMois(Output::Pipe, {nullptr, "xterm"});
    ASSERT_NE(piped.find("Décembre 2026"), std::string::npos) << piped;
    const struct {
        const char* name;
        Output output;
        Environment env;
        const char* colour;
        bool styled;
    } cases[] = {
        {"terminal", Output::Terminal, {nullptr, "xterm"}, nullptr, true},
        {"terminal, NO_COLOR empty", Output::Terminal, {"", "xterm-256color"}, nullptr, true},
        {"terminal, NO_COLOR=1", Output::Terminal, {"1", "xterm"}, nullptr, false},
        {"terminal, TERM=dumb", Output::Terminal, {nullptr, "dumb"}, nullptr, false},
        {"terminal, TERM unset", Output::Terminal, {nullptr, nullptr}, nullptr, false},
        {"pipe", Output::Pipe, {nullptr, "xterm"}, nullptr, false},
        {"pipe, auto", Output::Pipe, {nullptr, "xterm"}, "auto", false},
        {"pipe, CLICOLOR_FORCE=1", Output::Pipe, {nullptr, "xterm", "1"}, nullptr, true},
        {"pipe, CLICOLOR_FORCE=1, NO_COLOR=1", Output::Pipe, {"1", nullptr, "1"}, nullptr, true},
        {"pipe, CLICOLOR_FORCE=0", Output::Pipe, {nullptr, "xterm", "0"}, nullptr, false},
        {"pipe, CLICOLOR_FORCE empty", Output::Pipe, {nullptr, "xterm", ""}, nullptr, false},
        {"pipe, --couleur=toujours", Output::Pipe, {"1", "dumb"}, "toujours", true},
        {"terminal, --couleur=jamais", Output::Terminal, {nullptr, "xterm", "1"}, "jamais", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = runMois(c.output, c.env, c.colour);
        if (c.styled) {
            EXPECT_NE(out.find("\033[31;7m13\033[0m"), std::string::npos) << out;
            EXPECT_NE(out.find("\033[1;31m25\033[0m"), std::string::npos) << out;
            EXPECT_NE(out.find("Légende : "), std::string::npos);
        } else {
            EXPECT_EQ(out.find('\033'), std::string::npos) << out;
        }
        EXPECT_EQ(withoutStyles(out), piped);
    }
}

}  // namespace
