/*
 * Converts layouts given in dialog units into pixels using the dialog font's metrics, builds
 * template controls, and runs the dialog modally. The template constructor delegates to the plain
 * one, so the base units exist before CreateControls places anything. OK ends the dialog only when
 * UpdateData(true), through the derived DoDataExchange, reports no failure.
 */
#include "Dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "DataExchange.h"
#include "MessageBox.h"

namespace {

// a * b / c, rounded to the nearest integer, for non-negative a and positive b and c.
int MulDiv(int a, int b, int c) {
    // Adding c / 2 before dividing rounds to the nearest integer, and the 64-bit product keeps a *
    // b from overflowing int.
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}

}  // namespace

CDialog::CDialog(const QString& title, int widthUnits, int heightUnits, QWidget* parent)
    : QDialog(parent != nullptr ? parent : QApplication::activeWindow()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    setFont(DialogFont());

    // The dialog base units: the average width of the Latin letters, and the font's height.
    const QFontMetrics metrics(font());
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The string holds 52 letters, so letters / 26 is twice the average width, and (… + 1) / 2
    // halves it with rounding: an advance of 364 gives 14, then 7 pixels. std::max keeps both
    // units at least 1.
    m_baseUnitX = std::max(1, (letters / 26 + 1) / 2);
    m_baseUnitY = std::max(1, metrics.height());

    // With base units of 7 and 13 pixels, a 40 by 14 unit size becomes (280 + 2) / 4 = 70 by (182
    // + 4) / 8 = 23 pixels.
    setFixedSize(MapDialogRect(0, 0, widthUnits, heightUnits).size());
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : CDialog(QString::fromUtf8(dialogTemplate.caption), dialogTemplate.cx, dialogTemplate.cy,
              parent) {
    CreateControls(dialogTemplate);
}

CDialog::~CDialog() = default;

QFont CDialog::DialogFont() {
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QRect CDialog::MapDialogRect(int x, int y, int cx, int cy) const {
    return QRect(MulDiv(x, m_baseUnitX, 4), MulDiv(y, m_baseUnitY, 8), MulDiv(cx, m_baseUnitX, 4),
                 MulDiv(cy, m_baseUnitY, 8));
}

void CDialog::Place(QWidget* control, int x, int y, int cx, int cy) {
    control->setParent(this);
    control->setGeometry(MapDialogRect(x, y, cx, cy));
}

void CDialog::CreateControls(const DialogTemplate& dialogTemplate) {
    for (const DialogControl& control : dialogTemplate.controls) {
        const QString text = QString::fromUtf8(control.text);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case DialogControl::Kind::DefaultButton:
            case DialogControl::Kind::Button: {
                auto* button = new QPushButton(text, this);
                button->setDefault(control.kind == DialogControl::Kind::DefaultButton);
                const int id = control.id;
                // Only the ids IDOK and IDCANCEL act through this connection; a button with any
                // other id does nothing when clicked here.
                connect(button, &QPushButton::clicked, this, [this, id] {
                    if (id == IDOK) {
                        OnOK();
                    } else if (id == IDCANCEL) {
                        OnCancel();
                    }
                });
                widget = button;
                break;
            }
            case DialogControl::Kind::Static:
                widget = new QLabel(text, this);
                break;
            case DialogControl::Kind::Edit:
                widget = new QLineEdit(text, this);
                break;
            case DialogControl::Kind::CheckBox:
                widget = new QCheckBox(text, this);
                break;
        }
        widget->setGeometry(MapDialogRect(control.x, control.y, control.cx, control.cy));
        // A repeated id keeps the later control, and controls with kNoControlId cannot be reached
        // through GetDlgItem.
        if (control.id != kNoControlId) {
            m_controls[control.id] = widget;
        }
        // Labels take no Tab focus by default and are skipped; every other control is chained
        // after the previous one in template order.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (!m_tabOrder.empty()) {
                setTabOrder(m_tabOrder.back(), widget);
            }
            m_tabOrder.push_back(widget);
        }
    }
}

QWidget* CDialog::GetDlgItem(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

int CDialog::DoModal() {
    // Focus moves to the first tab stop only when OnInitDialog returns true, so a derived dialog
    // that sets its own focus can return false.
    if (OnInitDialog() && !m_tabOrder.empty()) {
        m_tabOrder.front()->setFocus(Qt::TabFocusReason);
    }
    // Any result other than IDOK, including one passed to EndDialog by a derived dialog, is
    // reported as IDCANCEL.
    return exec() == IDOK ? IDOK : IDCANCEL;
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // When validation fails, the dialog stays open.
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    done(result);
}
