/*
 * Checks what OnNewDocument leaves behind: two 101-point demonstration series, compared with exact
 * floating-point equality, and run settings reset to fixed defaults, while the column label
 * survives and the path name and modified flag are cleared.
 */
#include <gtest/gtest.h>

#include "KestoDoc.h"

namespace {

TEST(KestoDocTest, NewDocumentHoldsTheDemonstrationSeriesToTheLastDigit) {
    CKestoDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.m_voltage.count, 101);
    ASSERT_EQ(doc.m_spectrum.count, 101);
    EXPECT_EQ(doc.m_voltage.x[0], -2.0);
    EXPECT_EQ(doc.m_voltage.x[3], -1.8499999999999999);
    // Exact equality pins the rounding of the generated x values, so the entry where x should
    // reach 0 is a residue near 1.2e-15.
    EXPECT_EQ(doc.m_voltage.x[40], 1.2073675392798577e-15);
    EXPECT_EQ(doc.m_voltage.x[100], 2.9999999999999987);
    EXPECT_EQ(doc.m_spectrum.y[0], 7.0);
    EXPECT_EQ(doc.m_spectrum.y[100], 2.0000000000000013);
    for (int i = 0; i < 101; ++i) {
        EXPECT_EQ(doc.m_voltage.y[i], doc.m_voltage.x[i]);
        EXPECT_EQ(doc.m_spectrum.x[i], doc.m_voltage.x[i]);
        // The spectrum reuses the voltage x values and lies on y = 5 - x, so y[0] = 5 - (-2) = 7.
        EXPECT_EQ(doc.m_spectrum.y[i], 5.0 - doc.m_spectrum.x[i]);
    }
}

TEST(KestoDocTest, NewDocumentResetsTheRunSettingsButKeepsTheLabel) {
    CKestoDoc doc;
    doc.m_numPoints = 4000;
    doc.m_frequency = 500.0;
    doc.m_inputVoltage = 6.0;
    doc.m_showWarning = false;
    doc.m_coefficientA = 3.0;
    doc.m_columnLabel = "Volts";
    doc.SetPathName("/tmp/run.txt");
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_numPoints, 1050);
    EXPECT_EQ(doc.m_frequency, 2000.0);
    EXPECT_EQ(doc.m_inputVoltage, 5.0);
    EXPECT_TRUE(doc.m_showWarning);
    EXPECT_EQ(doc.m_coefficientA, 1.0);
    EXPECT_EQ(doc.m_coefficientB, 0.0);
    EXPECT_EQ(doc.m_columnLabel, "Volts");
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
