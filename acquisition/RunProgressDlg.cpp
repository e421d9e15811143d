/*
 * Formats the time left and runs the progress window of a run. Its owner builds the window, feeds
 * it counts and estimates through ShowProgress and listens for cancelRequested. Every way of
 * dismissing it goes through RequestCancel instead of closing, so the window lives as long as its
 * owner keeps it.
 */
#include "RunProgressDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

QString TimeLeftText(double seconds) {
    // 100 hours are far beyond the longest run; NaN and negative times read as none.
    const double bounded = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, 360000.0);
    // Rounded up, so 0.2 s reads "1 s" and 125.3 s becomes 126, "2 min 06 s"; from an hour on the
    // seconds are dropped, 3661 s reading "1 h 01 min".
    const long total = static_cast<long>(std::ceil(bounded));
    const long hours = total / 3600;
    const long minutes = total / 60 % 60;
    const long secs = total % 60;
    const auto twoDigits = [](long value) { return QString::number(value).rightJustified(2, '0'); };
    if (hours > 0) {
        return QString::number(hours) + " h " + twoDigits(minutes) + " min";
    }
    if (minutes > 0) {
        return QString::number(minutes) + " min " + twoDigits(secs) + " s";
    }
    return QString::number(secs) + " s";
}

CRunProgressDlg::CRunProgressDlg(int numPoints, QWidget* parent)
    : QDialog(parent),
      m_numPoints(numPoints),
      m_samples(new QLabel(this)),
      m_timeLeft(new QLabel(this)),
      m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Acquiring Data"));
    // Only a title bar and a close box; the close box, like Escape, is turned into a cancel
    // request below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // A zero maximum would turn the bar into a busy indicator, so a run of no points still gets a
    // range of one.
    m_bar->setRange(0, std::max(numPoints, 1));
    m_bar->setTextVisible(false);
    // Wide enough for a five-digit count, so that with the fixed-size layout the window keeps its
    // width as the numbers grow.
    m_samples->setMinimumWidth(m_samples->fontMetrics().horizontalAdvance(
        QStringLiteral("Samples taken: 10000 of 10000 ")));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_samples);
    layout->addWidget(m_timeLeft);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
    setSizeGripEnabled(false);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cancel, &QPushButton::clicked, this, &CRunProgressDlg::RequestCancel);
    m_cancel->setDefault(true);
    m_cancel->setFocus();
    ShowProgress(0, 0.0);
}

void CRunProgressDlg::ShowProgress(int taken, double secondsLeft) {
    m_samples->setText(QStringLiteral("Samples taken: %1 of %2").arg(taken).arg(m_numPoints));
    // Once cancel is asked, each later update keeps "Stopping..." in place of the estimate.
    m_timeLeft->setText(m_cancelRequested
                            ? QStringLiteral("Stopping...")
                            : QStringLiteral("Time left: ") + TimeLeftText(secondsLeft));
    m_bar->setValue(std::clamp(taken, 0, m_bar->maximum()));
}

void CRunProgressDlg::RequestCancel() {
    // Repeated requests from Cancel, Escape and the close box emit the signal only once.
    if (m_cancelRequested) {
        return;
    }
    m_cancelRequested = true;
    m_cancel->setEnabled(false);
    m_timeLeft->setText(QStringLiteral("Stopping..."));
    emit cancelRequested();
}

void CRunProgressDlg::reject() {
    RequestCancel();
}

void CRunProgressDlg::closeEvent(QCloseEvent* event) {
    // Ignored so that the window stays open until the run has ended.
    event->ignore();
    RequestCancel();
}
