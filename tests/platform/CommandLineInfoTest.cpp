/*
 * Checks how ParseCommandLine turns the program's arguments into a shell command, file name and
 * printer name. The cases show that only a first file argument counts, that the print switches
 * take the next arguments as file and printer, and that other switches are ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLineInfo.h"

namespace {

TEST(CommandLineInfoTest, ReadsTheFrameworkCommandLine) {
    using Cmd = CCommandLineInfo;
    // Each case lists the arguments and the command, file and printer that CCommandLineInfo must
    // hold after parsing.
    const struct {
        std::vector<std::string> arguments;
        Cmd::ShellCommand command;
        std::string file;
        std::string printer;
    } cases[] = {
        {{}, Cmd::FileNew, "", ""},
        {{"run.txt"}, Cmd::FileOpen, "run.txt", ""},
        {{"/home/lab/run.txt"}, Cmd::FileOpen, "/home/lab/run.txt", ""},
        // A path that begins like a switch word is still a path.
        {{"/pt/run.txt"}, Cmd::FileOpen, "/pt/run.txt", ""},
        {{"/p", "run.txt"}, Cmd::FilePrint, "run.txt", ""},
        {{"-p", "run.txt"}, Cmd::FilePrint, "run.txt", ""},
        {{"/pt", "run.txt", "Lab Printer", "driver", "port"},
         Cmd::FilePrintTo,
         "run.txt",
         "Lab Printer"},
        {{"-pt", "run.txt", "Lab Printer"}, Cmd::FilePrintTo, "run.txt", "Lab Printer"},
        // The shell switches are case sensitive, the others not; all others are ignored.
        {{"-P", "run.txt"}, Cmd::FileOpen, "run.txt", ""},
        {{"/dde"}, Cmd::FileNew, "", ""},
        {{"/Unregister"}, Cmd::FileNew, "", ""},
        {{"-unregserver", "run.txt"}, Cmd::FileOpen, "run.txt", ""},
        {{"/Embedding", "/AUTOMATION"}, Cmd::FileNew, "", ""},
        {{"--converter=/dev/parport0", "run.txt"}, Cmd::FileOpen, "run.txt", ""},
        {{"run.txt", "other.txt"}, Cmd::FileOpen, "run.txt", ""},
    };
    // A new info object per case keeps earlier results from leaking into the next case; the first
    // argument labels any failure.
    for (const auto& c : cases) {
        CCommandLineInfo info;
        ParseCommandLine(info, c.arguments);
        const std::string where = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(info.m_nShellCommand, c.command) << where;
        EXPECT_EQ(info.m_strFileName, c.file) << where;
        EXPECT_EQ(info.m_strPrinterName, c.printer) << where;
    }
}

}  // namespace
