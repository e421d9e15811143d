/*
 * Turns the program's argument list into a filled-in CCommandLineInfo. ParseCommandLine decides
 * for each argument whether it is a switch and hands it to ParseParam. ParseParam sends switches
 * to ParseParamFlag and plain arguments to ParseParamNotFlag, then calls ParseLast. The result
 * builds up in the object's public fields from call to call, so the arguments must be fed in
 * order. The first plain argument becomes the file name, and after "pt" the next three fill the
 * printer, driver and port names.
 */
#include "CommandLineInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal with three iterators reads as many
    // characters of b as a has. The cast to unsigned char keeps std::tolower defined for bytes
    // above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The shell switches are case sensitive; the others are not.
bool IsFrameworkSwitch(std::string_view word) {
    static constexpr std::array<std::string_view, 6> kAnyCase = {
        "Register", "Regserver", "Unregister", "Unregserver", "Embedding", "Automation"};
    // These three must match exactly, so "/P" is a file name. "-P" still reaches ParseParamFlag as
    // a switch, but there it matches nothing.
    if (word == "p" || word == "pt" || word == "dde") {
        return true;
    }
    return std::any_of(kAnyCase.begin(), kAnyCase.end(),
                       [word](std::string_view known) { return EqualsIgnoringCase(word, known); });
}

}  // namespace

void CCommandLineInfo::ParseParam(const std::string& param, bool flag, bool last) {
    if (flag) {
        ParseParamFlag(param);
    } else {
        ParseParamNotFlag(param);
    }
    ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(const std::string& param) {
    if (param == "pt") {
        m_nShellCommand = FilePrintTo;
    } else if (param == "p") {
        m_nShellCommand = FilePrint;
    } else if (EqualsIgnoringCase(param, "Embedding")) {
        m_bRunEmbedded = true;
    } else if (EqualsIgnoringCase(param, "Automation")) {
        m_bRunAutomated = true;
    }
    // "dde" and the registration switches have nothing to do here: the program registers
    // nothing with the system and takes no requests from other programs.
}

void CCommandLineInfo::ParseParamNotFlag(const std::string& param) {
    // An empty argument leaves the file name empty, so the next plain argument still fills it.
    if (m_strFileName.empty()) {
        m_strFileName = param;
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty()) {
        m_strPrinterName = param;
    } else if (m_nShellCommand == FilePrintTo && m_strDriverName.empty()) {
        m_strDriverName = param;
    } else if (m_nShellCommand == FilePrintTo && m_strPortName.empty()) {
        m_strPortName = param;
    }
}

void CCommandLineInfo::ParseLast(bool last) {
    // Only a lone file name becomes an open command. "-p file" keeps FilePrint, whatever order the
    // two come in, because the command is no longer FileNew.
    if (last && m_nShellCommand == FileNew && !m_strFileName.empty()) {
        m_nShellCommand = FileOpen;
    }
}

void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool last = i + 1 == arguments.size();
        // Length above one makes a bare "-" or "/" a plain argument.
        const bool dashed = argument.size() > 1 && argument[0] == '-';
        // "/home/a.txt" is a file name because "home/a.txt" is no switch word.
        const bool slashed = argument.size() > 1 && argument[0] == '/' &&
                             IsFrameworkSwitch(std::string_view(argument).substr(1));
        if (dashed || slashed) {
            info.ParseParam(argument.substr(1), true, last);
        } else {
            info.ParseParam(argument, false, last);
        }
    }
}
