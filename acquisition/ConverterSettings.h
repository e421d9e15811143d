#pragma once

#include <QStringList>
#include <memory>
#include <string>

#include "ConverterChoice.h"
#include "PortIo.h"
#include "SimulatedConverterBox.h"

// The user's converter: which port, and the simulated box's jumper and signal. Kept in the
// application's settings store in a section of its own; values missing or unreadable there read
// as defaults.
struct ConverterSettings {
    ConverterChoice choice;
    SimulatedBoxSettings box;
};

ConverterSettings LoadConverterSettings();
void SaveConverterSettings(const ConverterSettings& settings);

// Takes every "--converter=VALUE" (or "--converter VALUE") out of the arguments, the program's
// name first, and stores the last value as the user's choice. Returns what to tell the user when a
// value names no converter (the stored choice then stays), else an empty text.
std::string TakeConverterOption(QStringList& arguments);

// The port the user chose, its simulated box over the system counter. Check its access before
// the first conversion.
std::unique_ptr<PortIo> MakeChosenPortIo();
