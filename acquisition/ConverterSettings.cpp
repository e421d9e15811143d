#include "ConverterSettings.h"

#include <QSettings>
#include <charconv>
#include <optional>

#include "NumberFormat.h"

namespace {

const char* const kOrganization = "Local AppWizard-Generated Applications";
const char* const kApplication = "Kesto FFT";
const char* const kSection = "Converter";
const char* const kPortKey = "Port";
const char* const kInputVoltageKey = "InputVoltage";
const char* const kOffsetKey = "SignalOffset";
const char* const kAmplitudeKey = "SignalAmplitude";
const char* const kFrequencyKey = "SignalFrequency";
const char* const kNoiseKey = "SignalNoise";
const QString kOption = QStringLiteral("--converter");

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Keeps `value` when the store holds no readable number under the key.
void ReadNumber(const QSettings& store, const char* key, double& value) {
    if (const auto number = ParseNumber(store.value(key).toString().toStdString())) {
        value = *number;
    }
}

void WriteNumber(QSettings& store, const char* key, double value) {
    store.setValue(key, QString::fromStdString(FormatGeneral(value, 17)));
}

// The converter's section of the program's settings store.
class ConverterStore : public QSettings {
  public:
    ConverterStore() : QSettings(kOrganization, kApplication) { beginGroup(kSection); }
};

}  // namespace

ConverterSettings LoadConverterSettings() {
    ConverterStore store;
    ConverterSettings settings;
    if (const auto choice = ParseConverterChoice(store.value(kPortKey).toString().toStdString())) {
        settings.choice = *choice;
    }
    SimulatedBoxSettings box;
    ReadNumber(store, kInputVoltageKey, box.inputVoltage);
    ReadNumber(store, kOffsetKey, box.signal.offset);
    ReadNumber(store, kAmplitudeKey, box.signal.amplitude);
    ReadNumber(store, kFrequencyKey, box.signal.frequency);
    ReadNumber(store, kNoiseKey, box.signal.noise);
    if (box.IsValid()) {
        settings.box = box;
    }
    return settings;
}

void SaveConverterSettings(const ConverterSettings& settings) {
    ConverterStore store;
    store.setValue(kPortKey, QString::fromStdString(ConverterChoiceText(settings.choice)));
    WriteNumber(store, kInputVoltageKey, settings.box.inputVoltage);
    WriteNumber(store, kOffsetKey, settings.box.signal.offset);
    WriteNumber(store, kAmplitudeKey, settings.box.signal.amplitude);
    WriteNumber(store, kFrequencyKey, settings.box.signal.frequency);
    WriteNumber(store, kNoiseKey, settings.box.signal.noise);
}

std::string TakeConverterOption(QStringList& arguments) {
    std::optional<QString> value;
    for (qsizetype i = 1; i < arguments.size();) {
        if (arguments[i].startsWith(kOption + '=')) {
            value = arguments[i].mid(kOption.size() + 1);
            arguments.removeAt(i);
        } else if (arguments[i] == kOption) {
            arguments.removeAt(i);
            if (i < arguments.size()) {
                value = arguments.takeAt(i);
            } else {
                value = QString();
            }
        } else {
            ++i;
        }
    }
    if (!value) {
        return {};
    }
    const std::string text = value->toStdString();
    const auto choice = ParseConverterChoice(text);
    if (!choice) {
        return UnknownConverterMessage(text);
    }
    ConverterStore store;
    store.setValue(kPortKey, QString::fromStdString(ConverterChoiceText(*choice)));
    return {};
}

std::unique_ptr<PortIo> MakeChosenPortIo() {
    const ConverterSettings settings = LoadConverterSettings();
    return MakePortIo(settings.choice, settings.box, SystemCounter());
}
