/*
 * Tests how the converter choice is read from text and written back, which port class each choice
 * builds, and how the simulated box turns a voltage into an 8-bit code. The parse cases also check
 * that formatting a parsed choice gives back exactly the text it came from.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ConverterChoice.h"
#include "DirectPort.h"
#include "FakeCounter.h"
#include "PpdevPort.h"
#include "SimulatedConverterBox.h"

namespace {

using Kind = ConverterChoice::Kind;

TEST(ConverterChoiceTest, ReadsWhatTheUserWrites) {
    struct Case {
        std::string text;
        bool valid;
        ConverterChoice choice;
    };
    // Only the exact lowercase words or a path starting with "/" and longer than "/" are accepted;
    // the 25-character string has a NUL inside, so it is refused rather than cut short.
    const Case cases[] = {
        {"simulated", true, {Kind::Simulated, {}}},
        {"direct", true, {Kind::Direct, {}}},
        {"/dev/parport0", true, {Kind::Device, "/dev/parport0"}},
        {"/dev/converter box", true, {Kind::Device, "/dev/converter box"}},
        {"", false, {}},
        {"Simulated", false, {}},
        {"direct ", false, {}},
        {"parport0", false, {}},
        {"dev/parport0", false, {}},
        {"/", false, {}},
        {std::string("/dev/parport0\0/etc/passwd", 25), false, {}},
    };
    for (const Case& c : cases) {
        const auto choice = ParseConverterChoice(c.text);
        ASSERT_EQ(choice.has_value(), c.valid) << '"' << c.text << '"';
        if (choice) {
            EXPECT_EQ(*choice, c.choice) << c.text;
            // Writing a parsed choice back must give the same text, so the choice survives a round
            // trip.
            EXPECT_EQ(ConverterChoiceText(*choice), c.text);
        }
    }
}

// MakePortIo picks the port class by the choice's kind, and the device path reaches the PpdevPort
// unchanged.
TEST(ConverterChoiceTest, EachChoiceBuildsItsPort) {
    const FakeCounter counter(1000);
    const SimulatedBoxSettings box;
    const auto simulated = MakePortIo({Kind::Simulated, {}}, box, counter);
    const auto direct = MakePortIo({Kind::Direct, {}}, box, counter);
    const auto device = MakePortIo({Kind::Device, "/dev/parport1"}, box, counter);
    EXPECT_NE(dynamic_cast<SimulatedConverterBox*>(simulated.get()), nullptr);
    EXPECT_NE(dynamic_cast<DirectPort*>(direct.get()), nullptr);
    ASSERT_NE(dynamic_cast<PpdevPort*>(device.get()), nullptr);
    EXPECT_EQ(static_cast<PpdevPort&>(*device).DevicePath(), "/dev/parport1");
    // The simulated box needs no device, so its access check is granted.
    EXPECT_TRUE(simulated->CheckAccess().granted);
}

TEST(SimulatedBoxTest, CodeIsTheFloorOf256ThVoltsOverFullScaleClamped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double volts;
        double inputVoltage;
        int code;
    };
    // The code is floor(256 × volts / inputVoltage) clamped to 0..255: 2.5 of 5 V gives 128, 5/256
    // V (0.01953125) gives 1, and 0.0195 V gives 0; a NaN gives 0, and a positive voltage over a
    // full scale of 0 gives 255.
    const Case cases[] = {
        {0.0, 5.0, 0},    {2.5, 5.0, 128},    {3.0, 6.0, 128}, {4.99, 5.0, 255},
        {5.0, 5.0, 255},  {1e300, 5.0, 255},  {inf, 5.0, 255}, {-0.001, 5.0, 0},
        {-1e300, 5.0, 0}, {-inf, 5.0, 0},     {nan, 5.0, 0},   {0.01953125, 5.0, 1},
        {0.0195, 5.0, 0}, {1.0, 0.0, 255},    {0.0, 0.0, 0},   {1.0, nan, 0},
        {1.0, -5.0, 0},   {2.0, 1e-300, 255}, {1.0, inf, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SimulatedBoxCode(c.volts, c.inputVoltage), c.code)
            << c.volts << " V at " << c.inputVoltage << " V";
    }
}

}  // namespace
