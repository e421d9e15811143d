#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <map>
#include <vector>

#include "MessageBox.h"

class CDataExchange;

// One control of a dialog template. Positions and sizes are in dialog units: a quarter of the
// dialog font's average character width across, an eighth of its height down.
struct DialogControl {
    enum class Kind { DefaultButton, Button, Static, Edit, CheckBox };

    int id;  // kNoControlId for controls the program never addresses
    Kind kind;
    const char* text;
    int x;
    int y;
    int cx;
    int cy;
};

inline constexpr int kNoControlId = -1;

// A dialog's caption, client size in dialog units and controls in tab order.
struct DialogTemplate {
    const char* caption;
    int cx;
    int cy;
    std::vector<DialogControl> controls;
};

// A modal dialog in the dialog font (8-point sans serif), laid out in dialog units, so that the
// layout follows the font. OK (the default button, Enter) runs the data exchange with validation
// and ends the dialog with IDOK only when every field passes; Cancel, Escape and the close box end
// it with IDCANCEL without any exchange. A dialog built from a template opens with the focus on
// its first control that takes the Tab key; its buttons 1 and 2 are OK and Cancel.
class CDialog : public QDialog {
    Q_OBJECT

  public:
    // Owned by `parent`, or by the active window when none is given. The controls are placed by
    // the derived dialog.
    CDialog(const QString& title, int widthUnits, int heightUnits, QWidget* parent = nullptr);
    // With the controls of the template.
    explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~CDialog() override;

    // Shows the dialog and returns how it ended: IDOK or IDCANCEL.
    int DoModal();
    // Fills the controls from the fields (false), or the fields from the controls with
    // validation (true); false when an entry was refused.
    bool UpdateData(bool saveAndValidate = true);
    // The control of the template with the id, or nullptr.
    QWidget* GetDlgItem(int id) const;
    // Pixels of a rectangle given in dialog units, by the dialog font's metrics.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;
    // Places a control at a rectangle given in dialog units.
    void Place(QWidget* control, int x, int y, int cx, int cy);

    // OK (the default button, Enter) and Cancel (Escape, the close box).
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

    // The font of every dialog: an 8-point sans serif.
    static QFont DialogFont();

  protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Fills the controls; true lets the dialog put the focus on its first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

  private:
    void CreateControls(const DialogTemplate& dialogTemplate);

    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_tabOrder;
    int m_baseUnitX = 1;
    int m_baseUnitY = 1;
};
