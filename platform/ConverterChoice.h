#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "HighResolutionCounter.h"
#include "PortIo.h"
#include "SimulatedConverterBox.h"

// Where the converter box is reached, as the user names it: "simulated" (the default),
// a parallel-port device such as "/dev/parport0", or "direct" (the port's I/O addresses).
struct ConverterChoice {
    enum class Kind { Simulated, Device, Direct };

    Kind kind = Kind::Simulated;
    std::string devicePath;  // for Kind::Device

    bool operator==(const ConverterChoice&) const = default;
};

// Reads a choice as the user writes it; any absolute path names a device. Nothing for other
// texts.
std::optional<ConverterChoice> ParseConverterChoice(std::string_view text);
// The text that ParseConverterChoice reads back as the same choice.
std::string ConverterChoiceText(const ConverterChoice& choice);
// What to tell the user about a text that names no converter.
std::string UnknownConverterMessage(std::string_view text);

// The port for a choice. The simulated box keeps a copy of the settings and reads the counter,
// which must outlive it.
std::unique_ptr<PortIo> MakePortIo(const ConverterChoice& choice,
                                   const SimulatedBoxSettings& boxSettings,
                                   const HighResolutionCounter& counter);
