#include "Dialog.h"

#include <QFontMetrics>

#include "MessageBox.h"

CDialog::CDialog(const QString& title, int widthUnits, int heightUnits, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setModal(true);
    setFixedSize(MapDialogRect(0, 0, widthUnits, heightUnits).size());
}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    m_result = IDCANCEL;
    if (!UpdateData(false)) {
        return IDCANCEL;
    }
    exec();
    return m_result;
}

QRect CDialog::MapDialogRect(int x, int y, int width, int height) const {
    const QFontMetrics metrics(font());
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX = (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    const int baseY = metrics.height();
    const auto across = [baseX](int units) { return units * baseX / 4; };
    const auto down = [baseY](int units) { return units * baseY / 8; };
    return QRect(across(x), down(y), across(width), down(height));
}

void CDialog::Place(QWidget* control, int x, int y, int width, int height) {
    control->setParent(this);
    control->setGeometry(MapDialogRect(x, y, width, height));
}

bool CDialog::DoDataExchange(bool /*saveAndValidate*/) {
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    m_result = result;
    if (result == IDOK) {
        QDialog::accept();
    } else {
        QDialog::reject();
    }
}
