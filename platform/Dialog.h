#pragma once

#include <QDialog>
#include <QRect>

#include "MessageBox.h"

// A modal dialog laid out in dialog units: a quarter of the font's average character width
// across and an eighth of its height down, so that the layout follows the font. OK and Cancel
// end it with IDOK and IDCANCEL (Enter presses the default button, Escape cancels).
class CDialog : public QDialog {
    Q_OBJECT

  public:
    CDialog(const QString& title, int widthUnits, int heightUnits, QWidget* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog; IDOK or IDCANCEL.
    int DoModal();
    // A rectangle in dialog units, in pixels.
    QRect MapDialogRect(int x, int y, int width, int height) const;
    // Places a control at a rectangle given in dialog units.
    void Place(QWidget* control, int x, int y, int width, int height);

    // OK (the default button, Enter) and Cancel (Escape, the close box).
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

  protected:
    // Moves data between the controls and the fields; false when a field is invalid.
    virtual bool DoDataExchange(bool saveAndValidate);
    bool UpdateData(bool saveAndValidate = true) { return DoDataExchange(saveAndValidate); }
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

  private:
    int m_result = IDCANCEL;
};
