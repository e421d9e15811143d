#pragma once

#include "WinApp.h"

// The application: its name, start-up and the About box.
class CKestoApp : public CWinApp {
  public:
    CKestoApp();

    // Settings, recent files, the document template, then the command line: a new document, or
    // the named file opened or printed. False when the program is to end.
    bool InitInstance() override;
    void OnAbout();

  private:
    // Takes "--converter=..." off the command line and remembers the choice for the runs.
    void TakeConverterChoice();
};
