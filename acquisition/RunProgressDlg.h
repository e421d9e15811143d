#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

// "2 h 05 min", "3 min 20 s", "12 s": the time a run still needs, rounded up to the second.
QString TimeLeftText(double seconds);

// The window of a long run: samples taken, time left and Cancel. Cancel, Escape and the close
// box ask the run to stop; the window stays until the run has ended.
class CRunProgressDlg : public QDialog {
    Q_OBJECT

  public:
    CRunProgressDlg(int numPoints, QWidget* parent = nullptr);

    void ShowProgress(int taken, double secondsLeft);
    bool IsCancelRequested() const { return m_cancelRequested; }

  signals:
    void cancelRequested();

  public slots:
    void RequestCancel();

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    int m_numPoints;
    bool m_cancelRequested = false;
    QLabel* m_samples;
    QLabel* m_timeLeft;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
};
