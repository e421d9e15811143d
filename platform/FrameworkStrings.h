#pragma once

#include <string>

// The framework's own texts, by their string ID (FrameworkIds.h); empty for an unknown ID.
std::string LoadFrameworkString(unsigned id);
