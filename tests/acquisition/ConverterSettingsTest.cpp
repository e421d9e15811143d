/*
 * Checks how the converter choice travels from the command line into the settings store and back.
 * TakeConverterOption removes the option from the argument list and saves it.
 * LoadConverterSettings reads the choice and the simulated box values back, using defaults for
 * missing or bad entries. MakeChosenPortIo builds the port object that the stored choice names.
 * The fixture clears the program's own store before each test.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "ConverterSettings.h"
#include "DirectPort.h"
#include "PpdevPort.h"
#include "ProgramApp.h"

namespace {

class ConverterSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { Store().clear(); }

    static QSettings& Store() {
        // A function-local static opens the store once and shares it across tests. Its two names
        // must match the program's, or the checks would read a different store than the one the
        // code under test writes.
        static QSettings store("Local AppWizard-Generated Applications", "Kesto FFT");
        return store;
    }
    static ConverterChoice Device(const char* path) {
        return {ConverterChoice::Kind::Device, path};
    }

    ProgramApp app;
};

TEST_F(ConverterSettingsTest, TakesTheOptionOutOfTheArgumentsAndStoresIt) {
    struct Case {
        QStringList arguments;
        QStringList left;
        ConverterChoice stored;
    };
    const ConverterChoice direct{ConverterChoice::Kind::Direct, {}};
    const ConverterChoice simulated{};
    // The first two rows give the option joined by '=' and as a separate word. The third shows
    // that when the option is given twice, the later value wins. The last shows that without the
    // option, the choice stored at the start of the pass stays as it was.
    const Case cases[] = {
        {{"kesto", "--converter=/dev/parport1", "run.txt"},
         {"kesto", "run.txt"},
         Device("/dev/parport1")},
        {{"kesto", "run.txt", "--converter", "direct"}, {"kesto", "run.txt"}, direct},
        {{"kesto", "--converter=direct", "--converter=simulated"}, {"kesto"}, simulated},
        {{"kesto", "run.txt"}, {"kesto", "run.txt"}, Device("/dev/parport0")},
    };
    for (const Case& c : cases) {
        // Storing a device first lets a case that stores nothing be told apart from one that
        // stores the simulated default.
        SaveConverterSettings({Device("/dev/parport0"), {}});
        QStringList arguments = c.arguments;
        // An empty string means the option was taken without a problem.
        EXPECT_EQ(TakeConverterOption(arguments), "") << c.arguments.join(' ').toStdString();
        EXPECT_EQ(arguments, c.left);
        EXPECT_EQ(LoadConverterSettings().choice, c.stored) << c.arguments.join(' ').toStdString();
    }
    // In the program's store, in a section of its own.
    QStringList arguments{"kesto", "--converter=direct"};
    TakeConverterOption(arguments);
    EXPECT_EQ(Store().value("Converter/Port").toString(), "direct");
}

TEST_F(ConverterSettingsTest, AnUnknownConverterIsReportedAndNotStored) {
    // Three refusals: a name that is no converter, the option with no value, and a device path
    // without its leading slash. Each is removed from the arguments, and the stored /dev/parport2
    // stays.
    for (const QStringList& given :
         {QStringList{"kesto", "--converter=serial"}, QStringList{"kesto", "--converter"},
          QStringList{"kesto", "--converter=dev/parport0"}}) {
        SaveConverterSettings({Device("/dev/parport2"), {}});
        QStringList arguments = given;
        const std::string problem = TakeConverterOption(arguments);
        EXPECT_NE(problem.find("Unknown converter"), std::string::npos) << problem;
        EXPECT_EQ(arguments, QStringList{"kesto"});
        EXPECT_EQ(LoadConverterSettings().choice, Device("/dev/parport2"));
    }
}

TEST_F(ConverterSettingsTest, BoxSettingsSurviveTheStoreExactly) {
    ConverterSettings saved;
    saved.choice = {ConverterChoice::Kind::Direct, {}};
    saved.box.inputVoltage = 10.0;
    saved.box.signal = {0.1, 1e-7, 1234.5678901234567, 0.3};
    SaveConverterSettings(saved);
    const ConverterSettings loaded = LoadConverterSettings();
    EXPECT_EQ(loaded.choice, saved.choice);
    EXPECT_EQ(loaded.box.inputVoltage, 10.0);
    EXPECT_EQ(loaded.box.signal.offset, 0.1);
    EXPECT_EQ(loaded.box.signal.amplitude, 1e-7);
    EXPECT_EQ(loaded.box.signal.frequency, 1234.5678901234567);
    EXPECT_EQ(loaded.box.signal.noise, 0.3);
    // Seventeen significant digits let a double read back bit for bit, which is why the
    // comparisons above can be exact.
    EXPECT_EQ(Store().value("Converter/SignalOffset").toString(), "0.10000000000000001");
}

TEST_F(ConverterSettingsTest, MissingOrBadValuesReadAsDefaults) {
    const SimulatedBoxSettings defaults;
    struct Case {
        const char* key;
        const char* value;
    };
    // Each row puts one empty or bad value into an otherwise empty store, and every field must
    // still load as its default. Zero voltage, negative noise, NaN, infinity and a comma decimal
    // all count as bad.
    const Case cases[] = {
        {"Converter/Port", ""},
        {"Converter/Port", "serial"},
        {"Converter/InputVoltage", "0"},
        {"Converter/InputVoltage", "five"},
        {"Converter/SignalNoise", "-1"},
        {"Converter/SignalFrequency", "nan"},
        {"Converter/SignalOffset", "inf"},
        {"Converter/SignalAmplitude", "2,5"},
    };
    for (const Case& c : cases) {
        Store().clear();
        Store().setValue(c.key, c.value);
        const ConverterSettings loaded = LoadConverterSettings();
        EXPECT_EQ(loaded.choice, ConverterChoice{}) << c.key << " " << c.value;
        EXPECT_EQ(loaded.box.inputVoltage, 5.0) << c.key << " " << c.value;
        EXPECT_EQ(loaded.box.signal.offset, 2.5) << c.key << " " << c.value;
        EXPECT_EQ(loaded.box.signal.amplitude, 1.0) << c.key << " " << c.value;
        EXPECT_EQ(loaded.box.signal.frequency, 100.0) << c.key << " " << c.value;
        EXPECT_EQ(loaded.box.signal.noise, defaults.signal.noise) << c.key << " " << c.value;
    }
}

// Only the dynamic type of the built object and, for a device, its path are checked.
TEST_F(ConverterSettingsTest, TheChosenPortIsBuiltWithoutTouchingIt) {
    SaveConverterSettings({Device("/dev/parport3"), {}});
    const auto device = MakeChosenPortIo();
    const auto* ppdev = dynamic_cast<const PpdevPort*>(device.get());
    ASSERT_NE(ppdev, nullptr);
    EXPECT_EQ(ppdev->DevicePath(), "/dev/parport3");

    SaveConverterSettings({{ConverterChoice::Kind::Direct, {}}, {}});
    EXPECT_NE(dynamic_cast<const DirectPort*>(MakeChosenPortIo().get()), nullptr);

    SaveConverterSettings({});
    EXPECT_NE(dynamic_cast<const SimulatedConverterBox*>(MakeChosenPortIo().get()), nullptr);
}

}  // namespace
