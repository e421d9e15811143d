#include "AcquisitionRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "KestoDoc.h"
#include "MessageBox.h"
#include "RunProgressDlg.h"
#include "SamplingRun.h"
#include "Timer.h"
#include "UserInputBlocker.h"

namespace {

constexpr int kProgressTickMilliseconds = 100;
// The progress window appears once a run has lasted this long and still has a while to go.
constexpr double kProgressDelaySeconds = 1.0;
constexpr double kProgressMinimumLeftSeconds = 0.5;

double SecondsLeft(int taken, const SamplingSettings& settings, double elapsed) {
    const int left = settings.numPoints - taken;
    if (taken <= 0) {
        return left / settings.frequency;
    }
    return left * std::max(elapsed / taken, 1.0 / settings.frequency);
}

// Runs the sampling loop on a worker thread and keeps the user interface alive meanwhile: events
// are processed, but user input reaches only the progress window. Returns the samples taken.
int SampleOnWorker(double* x, double* y, PortIo& port, const HighResolutionCounter& counter,
                   const SamplingSettings& settings, QWidget* owner) {
    UserInputBlocker blocker;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    CRunProgressDlg progress(settings.numPoints, owner);
    blocker.Allow(&progress);

    std::atomic<bool> cancel{false};
    std::atomic<int> taken{0};
    QObject::connect(&progress, &CRunProgressDlg::cancelRequested,
                     [&cancel] { cancel.store(true); });

    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer ticker;
    ticker.setInterval(kProgressTickMilliseconds);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const int samples = taken.load(std::memory_order_relaxed);
        const double elapsed = static_cast<double>(clock.elapsed()) / 1000.0;
        const double left = SecondsLeft(samples, settings, elapsed);
        progress.ShowProgress(samples, left);
        if (!progress.isVisible() && elapsed >= kProgressDelaySeconds &&
            (left >= kProgressMinimumLeftSeconds || elapsed >= 2 * kProgressDelaySeconds)) {
            progress.show();
        }
    });
    ticker.start();

    int result = 0;
    std::thread worker([&] {
        result = RunSampling(x, y, port, counter, settings, cancel, taken);
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop also ends when the application is told to quit: the run then stops at once.
    cancel.store(true);
    worker.join();
    QApplication::restoreOverrideCursor();
    return result;
}

}  // namespace

void RecordRun(CKestoDoc& doc, PortIo& port, const HighResolutionCounter& counter, QWidget* owner) {
    if (!Timer(counter).HasCounter()) {
        AfxMessageBox(kNoCounterMessage, MB_ICONEXCLAMATION);
        return;
    }
    const PortAccess access = port.CheckAccess();
    if (!access.granted) {
        AfxMessageBox(access.message, MB_ICONEXCLAMATION);
        return;
    }

    const SamplingSettings settings{std::clamp(doc.m_numPoints, 0, kMaxPoints), doc.m_inputVoltage,
                                    doc.m_frequency};
    // The samples land apart from the document, which the windows go on painting meanwhile.
    auto samples = std::make_unique<DataSeries>();
    const int taken = SampleOnWorker(samples->x, samples->y, port, counter, settings, owner);
    port.Release();
    if (taken <= 0) {
        return;
    }

    std::copy_n(samples->x, taken, doc.m_voltage.x);
    std::copy_n(samples->y, taken, doc.m_voltage.y);
    doc.m_voltage.count = taken;
    doc.ComputeSpectrum();
    doc.OnSaveDocument("Erase.ME");
}
