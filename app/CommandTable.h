#pragma once

#include <span>

#include "FrameWnd.h"

// Every command of the program: its menu place and text, its accelerators, its toolbar slot, its
// prompt and the handler that runs it, with its update handler, on the view, the document, the
// main frame or the application.
std::span<const CommandRow> KestoCommands();
