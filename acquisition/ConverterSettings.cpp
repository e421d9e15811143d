/*
 * Keeps the converter choice and the simulated box's settings as text in the "Converter" section
 * of the application's settings store. Loading parses each entry and falls back to the defaults,
 * saving writes every entry back, and the command-line option overrides only the stored port.
 * MakeChosenPortIo reads the store at each call, so whatever was last saved or taken from the
 * command line decides the next port.
 */
#include "ConverterSettings.h"

#include <charconv>
#include <optional>

#include "NumberFormat.h"
#include "WinApp.h"

namespace {

const char* const kSection = "Converter";
const char* const kPortKey = "Port";
const char* const kInputVoltageKey = "InputVoltage";
const char* const kOffsetKey = "SignalOffset";
const char* const kAmplitudeKey = "SignalAmplitude";
const char* const kFrequencyKey = "SignalFrequency";
const char* const kNoiseKey = "SignalNoise";
const QString kOption = QStringLiteral("--converter");

// The whole text must be one number: "5.5" gives 5.5, while "5.5V" or " 5.5" give nothing, since
// from_chars accepts no leading space and the stop must reach the end.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The converter's section of the application's settings store. Without an application object
// there is no store: every value reads as missing and nothing is written.
std::string ReadText(const char* key) {
    const CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetProfileString(kSection, key) : std::string();
}

void WriteText(const char* key, const std::string& text) {
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileString(kSection, key, text);
    }
}

// Keeps `value` when the store holds no readable number under the key.
void ReadNumber(const char* key, double& value) {
    if (const auto number = ParseNumber(ReadText(key))) {
        value = *number;
    }
}

void WriteNumber(const char* key, double value) {
    WriteText(key, FormatGeneral(value, 17));
}

}  // namespace

ConverterSettings LoadConverterSettings() {
    ConverterSettings settings;
    if (const auto choice = ParseConverterChoice(ReadText(kPortKey))) {
        settings.choice = *choice;
    }
    // The five values are read into a copy and adopted together only when the copy is valid, so
    // one stored value that breaks validity discards all five and leaves every default in place.
    SimulatedBoxSettings box;
    ReadNumber(kInputVoltageKey, box.inputVoltage);
    ReadNumber(kOffsetKey, box.signal.offset);
    ReadNumber(kAmplitudeKey, box.signal.amplitude);
    ReadNumber(kFrequencyKey, box.signal.frequency);
    ReadNumber(kNoiseKey, box.signal.noise);
    if (box.IsValid()) {
        settings.box = box;
    }
    return settings;
}

void SaveConverterSettings(const ConverterSettings& settings) {
    WriteText(kPortKey, ConverterChoiceText(settings.choice));
    WriteNumber(kInputVoltageKey, settings.box.inputVoltage);
    WriteNumber(kOffsetKey, settings.box.signal.offset);
    WriteNumber(kAmplitudeKey, settings.box.signal.amplitude);
    WriteNumber(kFrequencyKey, settings.box.signal.frequency);
    WriteNumber(kNoiseKey, settings.box.signal.noise);
}

std::string TakeConverterOption(QStringList& arguments) {
    std::optional<QString> value;
    // Starts at 1 to skip the program's name; i advances only when nothing is removed, since a
    // removal shifts the next argument into place i.
    for (qsizetype i = 1; i < arguments.size();) {
        if (arguments[i].startsWith(kOption + '=')) {
            value = arguments[i].mid(kOption.size() + 1);
            arguments.removeAt(i);
        } else if (arguments[i] == kOption) {
            arguments.removeAt(i);
            // A bare option takes the next argument as its value whatever it looks like; at the
            // end of the list it takes an empty value, which goes through the same parsing as any
            // other.
            if (i < arguments.size()) {
                value = arguments.takeAt(i);
            } else {
                value = QString();
            }
        } else {
            ++i;
        }
    }
    // Each match overwrites value, so with "--converter=a --converter b" only "b" is checked and
    // stored.
    if (!value) {
        return {};
    }
    const std::string text = value->toStdString();
    const auto choice = ParseConverterChoice(text);
    if (!choice) {
        return UnknownConverterMessage(text);
    }
    // Stored in the choice's own text form rather than as typed, the same form
    // SaveConverterSettings writes.
    WriteText(kPortKey, ConverterChoiceText(*choice));
    return {};
}

std::unique_ptr<PortIo> MakeChosenPortIo() {
    const ConverterSettings settings = LoadConverterSettings();
    return MakePortIo(settings.choice, settings.box, SystemCounter());
}
