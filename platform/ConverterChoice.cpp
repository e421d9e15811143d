/*
 * Converts between the text a user gives for the converter and a ConverterChoice, and makes the
 * port object for a choice. "simulated" and "direct" must match exactly, case included. Any other
 * text that starts with a slash is taken as a device path, and nothing checks here that the device
 * exists. Both switches fall through to the simulated case after the switch, so the default kind
 * maps to the simulated box and to "simulated".
 */
#include "ConverterChoice.h"

#include "DirectPort.h"
#include "PpdevPort.h"

namespace {

constexpr std::string_view kSimulated = "simulated";
constexpr std::string_view kDirect = "direct";

}  // namespace

std::optional<ConverterChoice> ParseConverterChoice(std::string_view text) {
    if (text == kSimulated) {
        return ConverterChoice{ConverterChoice::Kind::Simulated, {}};
    }
    if (text == kDirect) {
        return ConverterChoice{ConverterChoice::Kind::Direct, {}};
    }
    // A path with a NUL would name another file than the one shown.
    if (text.size() > 1 && text.front() == '/' && text.find('\0') == std::string_view::npos) {
        return ConverterChoice{ConverterChoice::Kind::Device, std::string(text)};
    }
    return std::nullopt;
}

std::string ConverterChoiceText(const ConverterChoice& choice) {
    switch (choice.kind) {
        case ConverterChoice::Kind::Device:
            return choice.devicePath;
        case ConverterChoice::Kind::Direct:
            return std::string(kDirect);
        case ConverterChoice::Kind::Simulated:
            break;
    }
    return std::string(kSimulated);
}

std::string UnknownConverterMessage(std::string_view text) {
    return "Unknown converter \"" + std::string(text) +
           "\". Use --converter=simulated, --converter=/dev/parport0 (or another parallel-port "
           "device) or --converter=direct.";
}

std::unique_ptr<PortIo> MakePortIo(const ConverterChoice& choice,
                                   const SimulatedBoxSettings& boxSettings,
                                   const HighResolutionCounter& counter) {
    switch (choice.kind) {
        case ConverterChoice::Kind::Device:
            return std::make_unique<PpdevPort>(choice.devicePath);
        case ConverterChoice::Kind::Direct:
            return std::make_unique<DirectPort>();
        case ConverterChoice::Kind::Simulated:
            break;
    }
    // Reached only for Kind::Simulated, after the switch, so every path returns a port.
    return std::make_unique<SimulatedConverterBox>(boxSettings, counter);
}
