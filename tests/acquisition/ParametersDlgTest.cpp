/*
 * Drives the Parameters dialog of a new document as a user would, typing into its boxes, clicking
 * and pressing keys. It then checks what lands in the document's frequency, point count and input
 * voltage. OnParameters queues the user's actions with WhenModalShown before calling
 * doc.OnParameters(), because that call runs the dialog modally and returns only once the actions
 * close it. RecordedMessages answers every message box with OK and keeps its text and type, so
 * refusals are checked without anything waiting on screen.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DialogDriver.h"
#include "KestoDoc.h"
#include "ParametersDlg.h"
#include "Resource.h"

namespace {

// Device > Parameters on a new document, answered by a test that plays the user.
class ParametersTest : public ::testing::Test {
  protected:
    // The new document supplies the values the checks expect when nothing is taken: 2000 Hz, 1050
    // points and 5 V.
    ParametersTest() { doc.OnNewDocument(); }

    // Opens the dialog and lets `user` work in it; `user` must close it.
    void OnParameters(std::function<void(CParametersDlg&)> user) {
        WhenModalShown([user = std::move(user)](QDialog* dialog) {
            // Failing here keeps a different modal widget, such as a message box, from being
            // driven as the parameters dialog.
            auto* parameters = dynamic_cast<CParametersDlg*>(dialog);
            ASSERT_NE(parameters, nullptr);
            user(*parameters);
        });
        doc.OnParameters();
    }

    static QLineEdit* Edit(CDialog& dialog, int id) {
        return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    }
    static void Type(CDialog& dialog, int id, const QString& text) {
        QLineEdit* edit = Edit(dialog, id);
        // Selecting all and deleting first replaces the old value; keyClicks alone would add to
        // it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static void Click(CDialog& dialog, int id) {
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(id)), Qt::LeftButton);
    }

    void ExpectSettings(double frequency, int points, double voltage) const {
        EXPECT_EQ(doc.m_frequency, frequency);
        EXPECT_EQ(doc.m_numPoints, points);
        EXPECT_EQ(doc.m_inputVoltage, voltage);
    }

    CKestoDoc doc;
    RecordedMessages messages;
};

TEST_F(ParametersTest, OpensWithTheSettingsAndTheFocusOnOk) {
    OnParameters([](CParametersDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Parameters for Kesto Box");
        EXPECT_EQ(dialog.font().pointSize(), 8);
        EXPECT_EQ(Edit(dialog, IDC_VOLTAGE_INPUT)->text(), "5");
        EXPECT_EQ(Edit(dialog, IDC_FREQUENCY)->text(), "2000");
        EXPECT_EQ(Edit(dialog, IDC_NUM_POINTS)->text(), "1050");
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(IDOK));
        EXPECT_TRUE(qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->isDefault());

        // Each label stands left of its box on the same line.
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 3);
        const int boxes[] = {IDC_VOLTAGE_INPUT, IDC_FREQUENCY, IDC_NUM_POINTS};
        for (int i = 0; i < 3; ++i) {
            const QRect label = labels[i]->geometry();
            const QRect box = dialog.GetDlgItem(boxes[i])->geometry();
            EXPECT_LT(label.right(), box.left());
            EXPECT_GE(label.center().y(), box.top());
            EXPECT_LE(label.center().y(), box.bottom());
        }
        EXPECT_EQ(labels[0]->text(), "Voltage Input (5 or 6)");
        // MapDialogRect turns dialog-unit rectangles into the dialog's pixel geometry, so layout
        // is checked in the units the sizes are given in.
        EXPECT_EQ(dialog.GetDlgItem(IDOK)->geometry(), dialog.MapDialogRect(141, 7, 50, 14));
        EXPECT_EQ(dialog.size(), dialog.MapDialogRect(0, 0, 198, 95).size());

        // Tab order: OK, Cancel, then the voltage, frequency and points boxes.
        const int order[] = {IDCANCEL, IDC_VOLTAGE_INPUT, IDC_FREQUENCY, IDC_NUM_POINTS, IDOK};
        // Focus starts on OK, so five Tabs pass Cancel and the three boxes and come back to OK,
        // which shows that the order wraps.
        for (const int id : order) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(id)) << id;
        }
        Click(dialog, IDCANCEL);
    });
    EXPECT_TRUE(messages.texts.empty());
    ExpectSettings(2000.0, 1050, 5.0);
}

struct EntryCase {
    int id;
    const char* text;
    const char* message;  // nullptr when the entry is taken
};

TEST_F(ParametersTest, TakesEntriesWithinTheirRangesAndRefusesTheRest) {
    const char* const frequencyRange = "Please enter a number between 1 and 10000.";
    const char* const pointsRange = "Please enter an integer between 1 and 10000.";
    const char* const voltageRange = "Please enter a number between 5 and 6.";
    // Rows probe both ends of each range, one past each end, surrounding spaces, a trailing unit,
    // NaN, an empty box and overflowing numbers. An overflowing value counts as out of range,
    // while text that is no number gets the shorter message.
    const EntryCase cases[] = {
        {IDC_FREQUENCY, "10000", nullptr},
        {IDC_FREQUENCY, "1", nullptr},
        {IDC_FREQUENCY, "1500.5", nullptr},
        {IDC_FREQUENCY, " 300 ", nullptr},
        {IDC_FREQUENCY, "10001", frequencyRange},
        {IDC_FREQUENCY, "0", frequencyRange},
        {IDC_FREQUENCY, "1e999", frequencyRange},
        {IDC_FREQUENCY, "300 Hz", "Please enter a number."},
        {IDC_FREQUENCY, "nan", "Please enter a number."},
        {IDC_FREQUENCY, "", "Please enter a number."},
        {IDC_NUM_POINTS, "10000", nullptr},
        {IDC_NUM_POINTS, "1", nullptr},
        {IDC_NUM_POINTS, "10001", pointsRange},
        {IDC_NUM_POINTS, "0", pointsRange},
        {IDC_NUM_POINTS, "99999999999", pointsRange},
        {IDC_NUM_POINTS, "12.5", "Please enter an integer."},
        {IDC_VOLTAGE_INPUT, "5", nullptr},
        {IDC_VOLTAGE_INPUT, "6", nullptr},
        {IDC_VOLTAGE_INPUT, "5.5", nullptr},
        {IDC_VOLTAGE_INPUT, "4.99", voltageRange},
        {IDC_VOLTAGE_INPUT, "6.01", voltageRange},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " '" + c.text + "'");
        // A fresh document and an empty record for each row keep one row's settings and messages
        // out of the next.
        doc.OnNewDocument();
        messages.texts.clear();
        messages.types.clear();
        bool stayedOpen = false;
        OnParameters([&](CParametersDlg& dialog) {
            Type(dialog, c.id, c.text);
            Click(dialog, IDOK);
            // A refused entry keeps the dialog visible, with focus back in the offending box and
            // its whole text selected.
            stayedOpen = dialog.isVisible();
            if (stayedOpen) {
                QLineEdit* edit = Edit(dialog, c.id);
                EXPECT_EQ(dialog.focusWidget(), edit);
                EXPECT_EQ(edit->selectedText(), edit->text());
                Click(dialog, IDCANCEL);
            }
        });
        if (c.message == nullptr) {
            EXPECT_FALSE(stayedOpen);
            EXPECT_TRUE(messages.texts.empty());
            // The expected value is the typed text trimmed and read as a number, so ' 300 ' must
            // store 300.0. The two other settings must keep their defaults.
            const double typed = QString(c.text).trimmed().toDouble();
            if (c.id == IDC_FREQUENCY) {
                ExpectSettings(typed, 1050, 5.0);
            } else if (c.id == IDC_NUM_POINTS) {
                ExpectSettings(2000.0, static_cast<int>(typed), 5.0);
            } else {
                ExpectSettings(2000.0, 1050, typed);
            }
        } else {
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(messages.texts.size(), 1u);
            EXPECT_EQ(messages.texts[0], c.message);
            // A refusal is exactly one exclamation-icon box and leaves every setting unchanged.
            EXPECT_EQ(messages.types[0], unsigned{MB_ICONEXCLAMATION});
            ExpectSettings(2000.0, 1050, 5.0);
        }
    }
}

TEST_F(ParametersTest, OnlyTheFirstOfTwoRefusalsIsShownAndCancelKeepsTheSettings) {
    OnParameters([&](CParametersDlg& dialog) {
        Type(dialog, IDC_VOLTAGE_INPUT, "7");
        Type(dialog, IDC_NUM_POINTS, "20");
        Type(dialog, IDC_FREQUENCY, "0");
        // Voltage 7 is also out of range, yet the single message is the frequency one and focus
        // goes to the frequency box. After Escape, even the valid 20 points are not stored.
        Click(dialog, IDOK);
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(IDC_FREQUENCY));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Please enter a number between 1 and 10000.");
    ExpectSettings(2000.0, 1050, 5.0);
}

TEST_F(ParametersTest, OkWithoutChangesKeepsEverySettingAsStored) {
    // Fractional values show that the boxes display and store them without rounding.
    doc.m_frequency = 2000.75;
    doc.m_inputVoltage = 5.25;
    OnParameters([](CParametersDlg& dialog) {
        EXPECT_EQ(Edit(dialog, IDC_FREQUENCY)->text(), "2000.75");
        EXPECT_EQ(Edit(dialog, IDC_VOLTAGE_INPUT)->text(), "5.25");
        QTest::keyClick(&dialog, Qt::Key_Return);  // Enter presses OK
    });
    EXPECT_TRUE(messages.texts.empty());
    ExpectSettings(2000.75, 1050, 5.25);
}

TEST_F(ParametersTest, EscapeAndTheCloseBoxLeaveTheSettings) {
    // Both ways of closing without OK, Escape and the window's close button, must discard the
    // typed frequency and point count.
    for (const bool closeBox : {false, true}) {
        OnParameters([closeBox](CParametersDlg& dialog) {
            Type(dialog, IDC_FREQUENCY, "500");
            Type(dialog, IDC_NUM_POINTS, "4000");
            if (closeBox) {
                dialog.close();
            } else {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }
        });
        ExpectSettings(2000.0, 1050, 5.0);
    }
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
