#pragma once

#include <string>
#include <vector>

// What the program was asked to do on its command line: the framework's document command line.
// A plain argument names a file; "/p" or "-p" prints it on the default printer, "/pt" prints it
// on the printer named by the next argument. The framework's other switches are accepted and
// ignored, as are switches it does not know. A slash starts a switch only when one of the
// framework's switch words follows, so that absolute paths stay file names.
class CCommandLineInfo {
  public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo };

    virtual ~CCommandLineInfo() = default;

    // Takes one argument; flag tells whether it is a switch (its text then comes without the
    // leading "-" or "/"), last whether it is the last argument.
    virtual void ParseParam(const std::string& param, bool flag, bool last);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;

  protected:
    void ParseParamFlag(const std::string& param);
    void ParseParamNotFlag(const std::string& param);
    void ParseLast(bool last);
};

// Feeds the arguments (without the program name) to info, one at a time.
void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::string>& arguments);
