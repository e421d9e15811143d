/*
 * Drives acquisition runs through a shown view and its document and checks what each leaves
 * behind: the voltage series, the spectrum size, the scratch file, and the document's name and
 * modified flag. The fixture builds the application, a new document and an exposed view, and
 * ExpectPacedRun is the shared check after a run. Dialogs that a run opens modally are answered
 * from zero-delay timers, which fire only once the run's own event loop is spinning. The recorded
 * message boxes must stay empty, except where a refusal is the point of the test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "AcquisitionRun.h"
#include "CalibrationWarningDlg.h"
#include "ConverterSettings.h"
#include "DialogDriver.h"
#include "FakeCounter.h"
#include "KestoView.h"
#include "ProgramApp.h"
#include "Resource.h"
#include "RunProgressDlg.h"
#include "Spectrum.h"

namespace {

// Reads the scratch file in binary, so each line keeps its carriage return; a missing file gives
// no lines.
std::vector<std::string> ScratchFileLines() {
    std::ifstream file("Erase.ME", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Parses the leading number of a line; a line that does not start with one gives 0.
double FirstNumber(const std::string& line) {
    double value = 0.0;
    std::from_chars(line.data(), line.data() + line.size(), value);
    return value;
}

// Finds the progress window among the top-level widgets, or nullptr once it has closed.
CRunProgressDlg* ProgressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<CRunProgressDlg*>(widget); progress != nullptr) {
            return progress;
        }
    }
    return nullptr;
}

// Device > Acquire Data on the simulated box (the converter the settings give by default), from
// a shown view of a new document.
class AcquireTest : public ::testing::Test {
  protected:
    // Removes any scratch file left by an earlier test, so ScratchFileLines sees only this test's
    // output. The document is named so a run can be shown to leave the name alone, and the warning
    // is off so runs start at once.
    AcquireTest() {
        std::remove("Erase.ME");
        doc.OnNewDocument();
        doc.SetPathName("/data/before.txt");
        doc.m_showWarning = false;
        doc.m_frequency = 10000.0;
        view.SetDocument(&doc);
        view.resize(640, 480);
        view.OnInitialUpdate();
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Time stamps strictly increase, typically a period apart or a little more. Each pass begins
    // at least a period after the one before, and each stamp lies between its pass's start and
    // the next pass's start; so a stamp delayed within its pass (the worker thread preempted) may
    // follow the one before by less, but never two passes apart.
    void ExpectPacedRun(int count) const {
        const DataSeries& v = doc.m_voltage;
        const double period = 1.0 / doc.m_frequency;
        ASSERT_EQ(v.count, count);
        EXPECT_GT(v.x[0], 0.0);
        std::vector<double> spacings;
        for (int i = 1; i < count; ++i) {
            ASSERT_GT(v.x[i], v.x[i - 1]) << i;
            spacings.push_back(v.x[i] - v.x[i - 1]);
        }
        // The two spacings on either side of a stamp together span a whole pass, so together they
        // cover at least a period; the 1e-12 absorbs rounding in the subtraction.
        for (int i = 2; i < count; ++i) {
            ASSERT_GE(v.x[i] - v.x[i - 2], period - 1e-12) << i;
        }
        if (!spacings.empty()) {
            // The median spacing, found by nth_element, must reach the period even where a single
            // spacing falls short of it.
            std::nth_element(spacings.begin(), spacings.begin() + spacings.size() / 2,
                             spacings.end());
            EXPECT_GE(spacings[spacings.size() / 2], period);
        }
        // Each voltage must be a whole code out of 256 times the input voltage.
        for (int i = 0; i < count; ++i) {
            const double code = v.y[i] / doc.m_inputVoltage * 256.0;
            ASSERT_EQ(code, static_cast<int>(code)) << i;
            ASSERT_GE(code, 0.0);
            ASSERT_LT(code, 256.0);
        }
        // Runs of 2000 and of 1050 samples both give 512 points, from a transform size of 1024; a
        // run of one sample gives none.
        EXPECT_EQ(doc.m_spectrum.count, SpectrumTransformSize(count) / 2);

        const std::vector<std::string> lines = ScratchFileLines();
        // The file holds five header lines, then one line per sample; the first line is the count,
        // ending in the carriage return of a CRLF file.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(count) + 5);
        EXPECT_EQ(lines[0], std::to_string(count) + "\r");
        // Only a relative match is asked of the first sample's time, allowing for rounding in the
        // written text.
        EXPECT_NEAR(FirstNumber(lines[5]), v.x[0], v.x[0] * 1e-5);
        // A run changes neither the document's name nor its modified flag.
        EXPECT_EQ(doc.GetPathName(), "/data/before.txt");
        EXPECT_EQ(doc.GetTitle(), "before.txt");
        EXPECT_FALSE(doc.IsModified());
    }

    ProgramApp app;
    CKestoDoc doc;
    CKestoView view;
    RecordedMessages messages;
};

// How the timer answers the calibration warning; NotShown is for the case where no warning opens.
enum class Answer { NotShown, ContinueTicked, ContinueCleared, CancelCleared, Escape, CloseBox };

TEST_F(AcquireTest, TheWarningDecidesWhetherTheRunTakesPlaceAndWhetherItComesBack) {
    const struct {
        bool showWarning;
        Answer answer;
        bool runs;
        bool showWarningAfter;
    } cases[] = {
        {false, Answer::NotShown, true, false},       {true, Answer::ContinueTicked, true, true},
        {true, Answer::ContinueCleared, true, false}, {true, Answer::CancelCleared, false, true},
        {true, Answer::Escape, false, true},          {true, Answer::CloseBox, false, true},
    };
    // Each case starts from a new document, so a refused run leaves the 101 points that the new
    // document holds.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        doc.OnNewDocument();
        doc.m_showWarning = c.showWarning;
        doc.m_numPoints = 4;
        doc.m_frequency = 10000.0;
        bool shown = false;
        // Fires once Acquire's modal warning runs its event loop. When no dialog is modal, as when
        // the warning is off, it returns without acting, and processEvents below is what lets it
        // fire.
        QTimer::singleShot(0, [&] {
            auto* warning =
                dynamic_cast<CCalibrationWarningDlg*>(QApplication::activeModalWidget());
            if (warning == nullptr) {
                return;
            }
            shown = true;
            auto* box = qobject_cast<QCheckBox*>(warning->GetDlgItem(IDC_SHOW_AGAIN));
            EXPECT_EQ(warning->windowTitle(), "Warning");
            EXPECT_TRUE(box->isChecked());
            EXPECT_EQ(warning->focusWidget(), warning->GetDlgItem(IDOK));
            EXPECT_EQ(qobject_cast<QPushButton*>(warning->GetDlgItem(IDOK))->text(), "Continue");
            if (c.answer == Answer::ContinueCleared || c.answer == Answer::CancelCleared) {
                // Clicks near the left edge, on the box's indicator, to clear it.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                EXPECT_FALSE(box->isChecked());
            }
            switch (c.answer) {
                case Answer::ContinueTicked:
                case Answer::ContinueCleared:
                    QTest::keyClick(warning, Qt::Key_Return);
                    break;
                case Answer::CancelCleared:
                    QTest::mouseClick(warning->GetDlgItem(IDCANCEL), Qt::LeftButton);
                    break;
                case Answer::NotShown:
                case Answer::Escape:
                    QTest::keyClick(warning, Qt::Key_Escape);
                    break;
                case Answer::CloseBox:
                    warning->close();
                    break;
            }
        });
        doc.Acquire();
        QApplication::processEvents();
        EXPECT_EQ(shown, c.answer != Answer::NotShown);
        EXPECT_EQ(doc.m_voltage.count, c.runs ? 4 : 101);
        // Only Continue with the box cleared turns the warning off; Cancel, Escape and the close
        // box keep it on, even with the box cleared.
        EXPECT_EQ(doc.m_showWarning, c.showWarningAfter);
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(AcquireTest, RunsReplaceTheSeriesAndTheSpectrumAndKeepThePlotRange) {
    // The plot range is saved so the runs can be shown not to rescale the graph.
    const double xMin = view.m_graph.m_xMin;
    const double xMax = view.m_graph.m_xMax;
    const double yMin = view.m_graph.m_yMin;
    const double yMax = view.m_graph.m_yMax;

    doc.m_numPoints = 2000;
    view.OnAcquireData();
    ExpectPacedRun(2000);

    doc.m_numPoints = 1050;
    view.OnAcquireData();
    ExpectPacedRun(1050);
    const DataSeries& v = doc.m_voltage;
    // With 1050 samples the transform size is 1024, and spectrum x[2] is exactly one frequency
    // step, taken from the time stamps rather than the fallback.
    EXPECT_EQ(doc.m_spectrum.x[2], 1.0 / (v.x[1024] - v.x[1]));

    // A single sample is too few for a transform, so the spectrum comes out empty.
    doc.m_numPoints = 1;
    view.OnAcquireData();
    ExpectPacedRun(1);

    EXPECT_EQ(view.m_graph.m_xMin, xMin);
    EXPECT_EQ(view.m_graph.m_xMax, xMax);
    EXPECT_EQ(view.m_graph.m_yMin, yMin);
    EXPECT_EQ(view.m_graph.m_yMax, yMax);
    EXPECT_TRUE(messages.texts.empty());
}

// A paint-event counter for a widget.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    // Counts paint events and returns false, so every event still reaches the view.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(AcquireTest, TheWindowStaysAliveButUntouchableAndCancelKeepsTheSamplesTaken) {
    doc.m_numPoints = 10000;
    doc.m_frequency = 500.0;  // 20 s
    QPushButton other(QStringLiteral("Other"));
    int otherClicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    PaintCounter painted;
    view.installEventFilter(&painted);

    int samplesShown = 0;
    // Runs inside OnAcquireData's wait; input to other windows and closing the view must be
    // refused for the whole run.
    QTimer::singleShot(0, [&] {
        // Before the progress window appears, nothing takes input and no window closes.
        QTest::mouseClick(&other, Qt::LeftButton);
        QTest::keyClick(&other, Qt::Key_Space);
        EXPECT_FALSE(view.close());
        EXPECT_TRUE(view.isVisible());

        // Waits up to 15 s for the progress window, well within the 20 s run.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return ProgressWindow() != nullptr && ProgressWindow()->isVisible(); }, 15000));
        CRunProgressDlg* progress = ProgressWindow();
        // The view must still repaint while the run holds the program.
        painted.paints = 0;
        view.update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }));
        const QString text = progress->findChildren<QLabel*>().front()->text();
        EXPECT_TRUE(text.startsWith("Samples taken: ")) << text.toStdString();
        // The third word of the label is the count shown, which is a lower bound on the samples
        // kept.
        samplesShown = text.section(' ', 2, 2).toInt();
        EXPECT_TRUE(progress->findChildren<QLabel*>()[1]->text().startsWith("Time left: "));

        // The one push button is Cancel; the run must stop and keep what it took.
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        EXPECT_TRUE(progress->IsCancelRequested());
    });
    view.OnAcquireData();

    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(ProgressWindow(), nullptr);
    const int taken = doc.m_voltage.count;
    EXPECT_GT(taken, 0);
    // Samples are only ever added after the label was read, so the kept count is at least the one
    // shown and below the full 10000.
    EXPECT_GE(taken, samplesShown);
    EXPECT_LT(taken, 10000);
    ExpectPacedRun(taken);
    // Once the run is over, the view may close again.
    EXPECT_TRUE(view.close());
}

TEST_F(AcquireTest, WithoutACounterOrPortAccessTheRunIsRefusedWithAMessage) {
    // With a counter given 0, RecordRun must refuse with the no-counter message and an exclamation
    // icon.
    FakeCounter noCounter(0);
    const std::unique_ptr<PortIo> port = MakeChosenPortIo();
    RecordRun(doc, *port, noCounter);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], kNoCounterMessage);
    EXPECT_EQ(messages.types[0], unsigned{MB_ICONEXCLAMATION});

    ConverterSettings settings = LoadConverterSettings();
    // A device path that cannot be opened makes Acquire refuse with a message that names the path.
    // The defaults are saved back at once, so later tests use the simulated box.
    settings.choice = {ConverterChoice::Kind::Device, "/dev/parport-none"};
    SaveConverterSettings(settings);
    doc.Acquire();
    SaveConverterSettings(ConverterSettings{});
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_NE(messages.texts[1].find("/dev/parport-none"), std::string::npos) << messages.texts[1];

    // Neither refusal touches the series, the spectrum or the scratch file.
    EXPECT_EQ(doc.m_voltage.count, 101);
    EXPECT_EQ(doc.m_spectrum.count, 101);
    EXPECT_TRUE(ScratchFileLines().empty());
}

// Times are rounded up to the whole second, and negatives show 0 s. From an hour on the seconds
// are dropped, so 10000 s, which is 2 h 46 min 40 s, shows as 2 h 46 min, and a huge time shows as
// 100 h 00 min.
TEST(RunProgressText, TimeLeftIsRoundedUpToTheSecond) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.0, "0 s"},           {0.2, "1 s"},
        {59.0, "59 s"},         {60.0, "1 min 00 s"},
        {605.5, "10 min 06 s"}, {10000.0, "2 h 46 min"},
        {-3.0, "0 s"},          {1e300, "100 h 00 min"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeLeftText(c.seconds).toStdString(), c.text) << c.seconds;
    }
}

}  // namespace
