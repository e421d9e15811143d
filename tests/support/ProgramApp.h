#pragma once

#include "WinApp.h"

// The application object with the program's name and settings store, for code that keeps its
// settings in the application's store.
class ProgramApp : public CWinApp {
  public:
    ProgramApp() : CWinApp("Kesto FFT") {
        SetRegistryKey("Local AppWizard-Generated Applications");
    }
};
