/*
 * Moves values between a dialog's controls and variables in both directions. Each DDX_ call
 * returns at once after an earlier failure. Otherwise it looks up its control with PrepareCtrl,
 * which also records it as the control a later Fail reports on. A DDV_ range check must therefore
 * come right after the DDX_ call for the same control. When saving, text is parsed by the
 * DataExchangeText parsers; when loading, values are formatted into the controls.
 */
#include "DataExchange.h"

#include <QCheckBox>
#include <QLineEdit>

#include "DataExchangeText.h"
#include "Dialog.h"
#include "MessageBox.h"
#include "NumberFormat.h"

namespace {

QLineEdit* EditBox(CDataExchange* pDX, int id) {
    // Null when the id names no widget or names one that is no QLineEdit; callers then skip that
    // entry silently.
    return qobject_cast<QLineEdit*>(pDX->PrepareCtrl(id));
}

// The part of the box's text that is read: the first characters, as bytes.
std::string ReadableText(const QLineEdit* edit) {
    // The text is cut to the limit before conversion to bytes, and ReadablePart cuts the bytes to
    // the limit again.
    return edit->text().left(static_cast<qsizetype>(kExchangeTextLimit)).toStdString();
}

}  // namespace

CDataExchange::CDataExchange(CDialog* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

QWidget* CDataExchange::PrepareCtrl(int id) {
    m_lastControl = m_pDlgWnd->GetDlgItem(id);
    return m_lastControl;
}

void CDataExchange::Fail(const char* message) {
    Fail(std::string(message));
}

void CDataExchange::Fail(const std::string& message) {
    // The flag is set before the message box, so every later DDX_ and DDV_ call of this exchange
    // does nothing.
    m_failed = true;
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    if (m_lastControl == nullptr) {
        return;
    }
    // The focus and selection come after the modal box has closed, so they land on the control the
    // user must correct.
    m_lastControl->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_lastControl)) {
        edit->selectAll();
    }
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    if (pDX->Failed()) {
        return;
    }
    QLineEdit* edit = EditBox(pDX, id);
    if (edit == nullptr) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        // Fifteen significant digits let a value written here read back unchanged when saved
        // without an edit.
        edit->setText(QString::fromStdString(FormatGeneral(value, 15)));
        return;
    }
    if (const std::optional<double> parsed = ParseExchangeDouble(ReadableText(edit))) {
        value = *parsed;
    } else {
        pDX->Fail(kEnterNumberMessage);
    }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    if (pDX->Failed()) {
        return;
    }
    QLineEdit* edit = EditBox(pDX, id);
    if (edit == nullptr) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    if (const std::optional<int> parsed = ParseExchangeInt(ReadableText(edit))) {
        value = *parsed;
    } else {
        pDX->Fail(kEnterIntegerMessage);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    if (pDX->Failed()) {
        return;
    }
    auto* box = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(id));
    if (box == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = box->isChecked() ? 1 : 0;
    } else {
        box->setChecked(value != 0);
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) {
        return;
    }
    // Written as a negation so that NaN, which compares false with everything, is refused too.
    if (!(value >= minimum && value <= maximum)) {
        pDX->Fail(NumberRangeMessage(minimum, maximum));
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) {
        return;
    }
    if (value < minimum || value > maximum) {
        pDX->Fail(IntegerRangeMessage(minimum, maximum));
    }
}
