#pragma once

#include <QStatusBar>
#include <QString>
#include <QToolBar>
#include <vector>

class CFrameWnd;
class QLabel;
class QToolButton;

// Styles of the control bars: where a bar sits or may dock, and how a toolbar behaves.
enum ControlBarStyle : unsigned {
    CBRS_ALIGN_LEFT = 0x1000,
    CBRS_ALIGN_TOP = 0x2000,
    CBRS_ALIGN_RIGHT = 0x4000,
    CBRS_ALIGN_BOTTOM = 0x8000,
    CBRS_ALIGN_ANY = 0xF000,
    CBRS_LEFT = CBRS_ALIGN_LEFT,
    CBRS_TOP = CBRS_ALIGN_TOP,
    CBRS_RIGHT = CBRS_ALIGN_RIGHT,
    CBRS_BOTTOM = CBRS_ALIGN_BOTTOM,
    CBRS_TOOLTIPS = 0x0010,      // buttons show the tooltip of their command
    CBRS_FLYBY = 0x0020,         // the status bar shows the prompt of the button under the mouse
    CBRS_SIZE_DYNAMIC = 0x0040,  // a floating toolbar may be reshaped
};

// A toolbar of the main frame: one button per command that the frame's command table places on
// the toolbar, in slot order, with a separator wherever the slots leave a gap.
class CToolBar : public QToolBar {
    Q_OBJECT

  public:
    CToolBar();

    bool Create(CFrameWnd* parent, unsigned style, unsigned id);
    // Makes the buttons; their images come from the bitmap strip, one image of the button size
    // per button, left to right. False when the strip does not hold an image for every button.
    bool LoadToolBar(const QString& bitmap, QSize buttonImage = QSize(16, 15));
    unsigned GetBarStyle() const { return m_style; }
    void SetBarStyle(unsigned style) { m_style = style; }
    // The frame edges the bar may dock at; a toolbar may always float.
    void EnableDocking(unsigned style);

    // The command IDs of the buttons left to right, 0 for a separator.
    std::vector<unsigned> ButtonIds() const;
    QToolButton* Button(unsigned id) const;

  private:
    CFrameWnd* m_frame = nullptr;
    unsigned m_style = 0;
};

// The status bar: the message pane, which stretches, and indicator panes, each showing its
// text while the update handler of its ID enables it.
class CStatusBar : public QStatusBar {
    Q_OBJECT

  public:
    CStatusBar();

    bool Create(CFrameWnd* parent, unsigned style, unsigned id);
    // The panes in order; ID_SEPARATOR (0) is the message pane, other IDs name indicators whose
    // text is the framework string of the same ID.
    bool SetIndicators(const unsigned* ids, int count);

    int CommandToIndex(unsigned id) const;
    unsigned GetItemID(int index) const;
    QString GetPaneText(int index) const;
    void SetPaneText(int index, const QString& text);
    // Lights or blanks the indicator panes as their update handlers say.
    void OnIdleUpdate(CFrameWnd& frame);

  private:
    struct Pane {
        unsigned id;
        QString text;
        QLabel* label;
    };
    std::vector<Pane> m_panes;
};
