/*
 * Runs the whole program shell: each test starts a CKestoApp with no arguments on an empty
 * settings store. It then works the menus, toolbar, status bar, dialogs and command line, and
 * checks captions, check marks, stored settings and reported messages. Every message box goes to a
 * handler that records its text and type and answers OK, so nothing waits on screen; TearDown
 * exits the app and restores the earlier handler. Modal dialogs are answered through WhenModal,
 * queued before the command that opens them, because that command returns only after the dialog
 * closes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AboutDlg.h"
#include "CommandTable.h"
#include "ConverterSettings.h"
#include "FrameworkIds.h"
#include "KestoApp.h"
#include "KestoDoc.h"
#include "KestoView.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "Resource.h"

namespace {

// The store is cleared and read under these two names, which must match the program's or the tests
// would look at a different store.
const QString kCompany = QStringLiteral("Local AppWizard-Generated Applications");
const QString kAppKey = QStringLiteral("Kesto FFT");

// A valid data file of three points.
const char* const kDataFile = "3\r\n1\r\n0\r\nTime\tVolts\r\ns\tVolts\r\n0\t1\r\n1\t2\r\n2\t3\r\n";

struct Message {
    std::string text;
    unsigned type;
};

// Runs answer on the next modal dialog once it is open, from the event loop of its exec().
void WhenModal(std::function<void(QWidget*)> answer) {
    // A zero-delay single shot runs once the dialog's exec() loop is turning. If no modal widget
    // is active yet, it queues itself again until one is.
    QTimer::singleShot(0, qApp, [answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer(modal);
        } else {
            WhenModal(answer);
        }
    });
}

// The program after start-up without arguments, with an empty settings store.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A temporary QSettings is enough to clear the store before InitInstance runs in Start.
        QSettings(kCompany, kAppKey).clear();
        previous = SetMessageBoxHandler([this](const std::string& text, unsigned type) {
            messages.push_back({text, type});
            return IDOK;
        });
        Start();
    }

    void TearDown() override {
        Stop();
        SetMessageBoxHandler(previous);
    }

    void Start(std::vector<std::string> arguments = {}) {
        app = std::make_unique<CKestoApp>();
        app->m_arguments = std::move(arguments);
        // InitInstance returns false when start-up ends early, for a missing file or after
        // printing. The window is then not waited for, and m_pMainWnd may be null.
        started = app->InitInstance();
        frame = static_cast<CMainFrame*>(app->m_pMainWnd);
        if (started) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
        }
    }

    void Stop() {
        if (app != nullptr) {
            // ExitInstance runs before the app is destroyed; the restart test relies on it to put
            // the recent files and preview pages into the store.
            app->ExitInstance();
            app.reset();
        }
        frame = nullptr;
    }

    static std::string WriteDataFile(const std::string& name) {
        // Binary mode writes the \r\n line ends of kDataFile unchanged on every platform.
        std::ofstream(name, std::ios::binary) << kDataFile;
        return QDir::current().absoluteFilePath(QString::fromStdString(name)).toStdString();
    }

    CKestoView* View() const { return frame->View(); }
    QString Caption() const { return frame->windowTitle(); }
    QAction* Action(unsigned id) const { return frame->Action(id); }

    // Opens a menu of the menu bar as the user would, so that its items are updated.
    QMenu* OpenMenu(const QString& title) {
        for (QAction* action : frame->menuBar()->actions()) {
            if (action->text() == title) {
                // Popping the menu up is what makes the program refresh its items' enabled and
                // checked state; reading an action without it could see stale state.
                action->menu()->popup(frame->mapToGlobal(QPoint(0, 0)));
                return action->menu();
            }
        }
        ADD_FAILURE() << "no menu " << title.toStdString();
        return nullptr;
    }

    bool Checked(const QString& menuTitle, unsigned id) {
        QMenu* menu = OpenMenu(menuTitle);
        const bool checked = Action(id)->isChecked();
        menu->hide();
        return checked;
    }

    std::vector<std::string> VisibleRecentFiles() {
        QMenu* menu = OpenMenu(QStringLiteral("&File"));
        std::vector<std::string> texts;
        // The four recent-file ids are consecutive, and unused slots are hidden rather than
        // removed, so only visible ones are collected.
        for (unsigned id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE4; ++id) {
            if (Action(id)->isVisible()) {
                texts.push_back(Action(id)->text().toStdString());
            }
        }
        menu->hide();
        return texts;
    }

    std::unique_ptr<CKestoApp> app;
    CMainFrame* frame = nullptr;
    bool started = false;
    std::vector<Message> messages;
    MessageBoxHandler previous;
};

// The menu bar as lines "menu | item text | id"; "-" for separators, submenus nested.
void DescribeMenu(const QMenu* menu, const std::string& path, std::vector<std::string>& lines) {
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            lines.push_back(path + " | -");
        } else if (action->menu() != nullptr) {
            DescribeMenu(action->menu(), path + "/" + action->text().toStdString(), lines);
        } else if (action->isVisible()) {
            lines.push_back(path + " | " + action->text().toStdString() + " | " +
                            std::to_string(action->data().toUInt()));
        }
    }
}

TEST_F(ShellTest, MenuBarHasEveryCommandWithItsTextAndId) {
    std::vector<std::string> lines;
    for (const QAction* action : frame->menuBar()->actions()) {
        DescribeMenu(action->menu(), action->text().toStdString(), lines);
    }
    // The numbers are the command ids held in each action's data. The single 'Recent File' line is
    // the first slot, shown while the list is empty.
    const std::vector<std::string> expected = {
        "&File | &New\tCtrl+N | 57600",
        "&File | &Open...\tCtrl+O | 57601",
        "&File | &Save\tCtrl+S | 57603",
        "&File | Save &As... | 57604",
        "&File | -",
        "&File | &Print...\tCtrl+P | 57607",
        "&File | Print Pre&view | 57609",
        "&File | P&rint Setup... | 57606",
        "&File | -",
        "&File | Recent File | 57616",
        "&File | -",
        "&File | E&xit | 57665",
        "&Edit | &Undo\tCtrl+Z | 57643",
        "&Edit | -",
        "&Edit | Cu&t\tCtrl+X | 57635",
        "&Edit | &Copy\tCtrl+C | 57634",
        "&Edit | &Paste\tCtrl+V | 57637",
        "&View | &Toolbar | 59392",
        "&View | &Status Bar | 59393",
        "&Device | &Acquire Data | 32771",
        "&Device | &Parameters | 32777",
        "&Graph | &Voltage vs. Time | 32780",
        "&Graph | &FFT | 32781",
        "&Graph | -",
        "&Graph | &Auto Zoom | 32772",
        "&Graph Tools/&Manual Fit | &Clear Points | 32786",
        "&Graph Tools/&Manual Fit | &Plot Linear  | 32787",
        "&Graph Tools/&Manual Fit | &Plot Quadratic | 32788",
        "&Graph Tools | &Point Coordinates | 32782",
        "&Graph Tools | Enable &Zooming | 32775",
        "&Help | &About Kesto... | 57664",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Caption(), "Untitled - Kesto");
}

TEST_F(ShellTest, FourteenAcceleratorsAndOnlyTheFileOnesDoAnything) {
    std::map<QString, unsigned> keys;
    // Keys are the shortcut texts, so a key bound to two actions would keep only the last one and
    // the map would not match.
    for (QAction* action : frame->actions()) {
        for (const QKeySequence& key : action->shortcuts()) {
            keys[key.toString()] = action->data().toUInt();
        }
    }
    const std::map<QString, unsigned> expected = {
        {"Ctrl+N", ID_FILE_NEW},    {"Ctrl+O", ID_FILE_OPEN},   {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},  {"Ctrl+Z", ID_EDIT_UNDO},   {"Ctrl+X", ID_EDIT_CUT},
        {"Ctrl+C", ID_EDIT_COPY},   {"Ctrl+V", ID_EDIT_PASTE},  {"Alt+Backspace", ID_EDIT_UNDO},
        {"Shift+Del", ID_EDIT_CUT}, {"Ctrl+Ins", ID_EDIT_COPY}, {"Shift+Ins", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},       {"Shift+F6", ID_PREV_PANE},
    };
    EXPECT_EQ(keys, expected);

    QMenu* edit = OpenMenu(QStringLiteral("&Edit"));
    for (unsigned id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
        EXPECT_FALSE(Action(id)->isEnabled()) << id;
    }
    edit->hide();

    app->OpenDocumentFile(WriteDataFile("run.txt"));
    ASSERT_EQ(Caption(), "run.txt - Kesto");
    // With a document open, each Edit and pane key is sent to the frame. None may enable its
    // action, change the caption or show a message.
    for (const char* key : {"Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Alt+Backspace", "Shift+Del",
                            "Ctrl+Ins", "Shift+Ins", "F6", "Shift+F6"}) {
        QTest::keySequence(frame, QKeySequence(QString::fromLatin1(key)));
        EXPECT_FALSE(Action(keys[key])->isEnabled()) << key;
    }
    EXPECT_EQ(Caption(), "run.txt - Kesto");
    EXPECT_TRUE(messages.empty());
    // Ctrl+N, by contrast, acts: it replaces the document and the caption returns to Untitled.
    QTest::keySequence(frame, QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(Caption(), "Untitled - Kesto");
}

TEST_F(ShellTest, CheckMarksAndPressedButtonsFollowTheView) {
    EXPECT_TRUE(Checked("&Graph", ID_GRAPH_VOLTAGE));
    EXPECT_FALSE(Checked("&Graph", ID_GRAPH_FFT));
    for (unsigned id : {ID_TOOLS_ZOOM, ID_TOOLS_POINT, ID_FIT_LINEAR, ID_FIT_QUADRATIC}) {
        EXPECT_FALSE(Checked("&Graph Tools", id)) << id;
    }

    Action(ID_GRAPH_FFT)->trigger();
    // FFT adds the spectrum to the voltage display rather than replacing it, so both flags are
    // set.
    EXPECT_EQ(View()->m_displayFlags, ShowVoltage | ShowSpectrum);
    EXPECT_TRUE(Checked("&Graph", ID_GRAPH_FFT));
    EXPECT_TRUE(frame->m_toolBar.Button(ID_GRAPH_FFT)->isChecked());

    // Each click picks one tool, and the four tool buttons act as a group, with only the clicked
    // one checked in the toolbar and the menu. Clear Points is no tool: it keeps the quadratic
    // tool from the click before and is never checked.
    const struct {
        unsigned button;
        int mode;
    } clicks[] = {
        {ID_TOOLS_POINT, ModePoint},   {ID_TOOLS_ZOOM, ModeZoom},
        {ID_FIT_LINEAR, ModeLinear},   {ID_FIT_QUADRATIC, ModeQuadratic},
        {ID_FIT_CLEAR, ModeQuadratic},  // clears the points, keeps the tool
    };
    for (const auto& click : clicks) {
        QTest::mouseClick(frame->m_toolBar.Button(click.button), Qt::LeftButton);
        EXPECT_EQ(View()->m_mode, click.mode) << click.button;
        for (unsigned id : {ID_TOOLS_ZOOM, ID_TOOLS_POINT, ID_FIT_LINEAR, ID_FIT_QUADRATIC}) {
            const bool active =
                id == click.button || (click.button == ID_FIT_CLEAR && id == ID_FIT_QUADRATIC);
            EXPECT_EQ(frame->m_toolBar.Button(id)->isChecked(), active) << id;
            EXPECT_EQ(Checked("&Graph Tools", id), active) << id;
        }
        EXPECT_FALSE(frame->m_toolBar.Button(ID_FIT_CLEAR)->isChecked());
    }

    // The view changes its state by itself: the buttons follow when the program is idle.
    View()->m_mode = ModeNone;
    View()->m_displayFlags = ShowVoltage;
    // OnIdle is called directly because the test does not return to the event loop between
    // changing the view and checking the buttons.
    frame->OnIdle();
    EXPECT_FALSE(frame->m_toolBar.Button(ID_FIT_QUADRATIC)->isChecked());
    EXPECT_FALSE(frame->m_toolBar.Button(ID_GRAPH_FFT)->isChecked());
    EXPECT_TRUE(frame->m_toolBar.Button(ID_GRAPH_VOLTAGE)->isChecked());
}

TEST_F(ShellTest, SharedMnemonicMovesBetweenTheTwoFits) {
    QMenu* tools = OpenMenu(QStringLiteral("&Graph Tools"));
    QMenu* fit = tools->actions().constFirst()->menu();
    ASSERT_NE(fit, nullptr);
    fit->popup(frame->mapToGlobal(QPoint(0, 0)));
    // Both fits use P as their mnemonic, so each press moves the highlight to the next item
    // instead of running a command, and the view's mode stays ModeNone.
    QTest::keyClick(fit, Qt::Key_P);
    EXPECT_EQ(fit->activeAction(), Action(ID_FIT_LINEAR));
    QTest::keyClick(fit, Qt::Key_P);
    EXPECT_EQ(fit->activeAction(), Action(ID_FIT_QUADRATIC));
    EXPECT_EQ(View()->m_mode, ModeNone);
    fit->hide();
    tools->hide();
}

TEST_F(ShellTest, ToolbarHasFifteenButtonsInGroupsDockedAtTheTop) {
    // Each 0 stands for a separator between button groups.
    const std::vector<unsigned> expected = {
        ID_FILE_NEW,
        ID_FILE_OPEN,
        ID_FILE_SAVE,
        0,
        ID_FILE_PRINT,
        ID_APP_ABOUT,
        0,
        ID_DEVICE_ACQUIRE,
        ID_DEVICE_PARAMETERS,
        0,
        ID_GRAPH_AUTOZOOM,
        ID_TOOLS_ZOOM,
        ID_TOOLS_POINT,
        0,
        ID_GRAPH_VOLTAGE,
        ID_GRAPH_FFT,
        0,
        ID_FIT_QUADRATIC,
        ID_FIT_LINEAR,
        ID_FIT_CLEAR,
    };
    EXPECT_EQ(frame->m_toolBar.ButtonIds(), expected);
    EXPECT_EQ(frame->toolBarArea(&frame->m_toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(frame->m_toolBar.allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(frame->m_toolBar.isMovable());
    EXPECT_TRUE(frame->m_toolBar.isFloatable());
    EXPECT_EQ(frame->m_toolBar.iconSize(), QSize(16, 15));
    for (unsigned id : expected) {
        if (id == 0) {
            continue;
        }
        const QToolButton* button = frame->m_toolBar.Button(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->icon().isNull()) << id;
        EXPECT_TRUE(button->isEnabled()) << id;
    }
}

TEST_F(ShellTest, ViewMenuHidesAndShowsTheBarsWhereTheyWere) {
    // The toolbar is moved to the left first, so hiding and showing it can be seen to keep that
    // place rather than go back to the top.
    frame->addToolBar(Qt::LeftToolBarArea, &frame->m_toolBar);
    EXPECT_TRUE(Checked("&View", ID_VIEW_TOOLBAR));
    Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(frame->m_toolBar.isHidden());
    EXPECT_FALSE(Checked("&View", ID_VIEW_TOOLBAR));
    Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_FALSE(frame->m_toolBar.isHidden());
    EXPECT_TRUE(Checked("&View", ID_VIEW_TOOLBAR));
    EXPECT_EQ(frame->toolBarArea(&frame->m_toolBar), Qt::LeftToolBarArea);

    EXPECT_TRUE(Checked("&View", ID_VIEW_STATUS_BAR));
    Action(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_TRUE(frame->m_statusBar.isHidden());
    EXPECT_FALSE(Checked("&View", ID_VIEW_STATUS_BAR));
    Action(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(frame->m_statusBar.isHidden());
}

TEST_F(ShellTest, StatusBarShowsPromptsOfFrameworkCommandsOnly) {
    // Pane 0 holds the command prompt, Ready when idle; panes 1 to 3 are the Caps, Num and Scroll
    // lock indicators.
    EXPECT_EQ(frame->m_statusBar.GetPaneText(0), "Ready");
    EXPECT_EQ(frame->m_statusBar.GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(frame->m_statusBar.GetItemID(2), ID_INDICATOR_NUM);
    EXPECT_EQ(frame->m_statusBar.GetItemID(3), ID_INDICATOR_SCRL);
    frame->OnIdle();
    for (int pane = 1; pane <= 3; ++pane) {  // the offscreen platform does not tell the locks
        EXPECT_EQ(frame->m_statusBar.GetPaneText(pane), "") << pane;
    }

    const struct {
        unsigned id;
        QString prompt;
        QString tip;
    } buttons[] = {
        // The program's own commands first: a tooltip, once shown, takes a while to go.
        {ID_DEVICE_ACQUIRE, "", ""},
        {ID_GRAPH_VOLTAGE, "", ""},
        {ID_FILE_NEW, "Create a new document", "New"},
        {ID_FILE_OPEN, "Open an existing document", "Open"},
    };
    for (const auto& b : buttons) {
        QToolButton* button = frame->m_toolBar.Button(b.id);
        // Enter, tooltip and leave events are sent straight to the button, so no real pointer has
        // to move. Pane 0 must show the prompt while over the button and return to Ready on
        // leaving.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(button, &enter);
        EXPECT_EQ(frame->m_statusBar.GetPaneText(0), b.prompt) << b.id;
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &help);
        // The program's own commands have neither prompt nor tooltip, so both are expected empty.
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), b.tip) << b.id;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_EQ(frame->m_statusBar.GetPaneText(0), "Ready") << b.id;
    }

    QMenu* file = OpenMenu(QStringLiteral("&File"));
    file->setActiveAction(Action(ID_FILE_OPEN));
    EXPECT_EQ(frame->m_statusBar.GetPaneText(0), "Open an existing document");
    file->hide();
    EXPECT_EQ(frame->m_statusBar.GetPaneText(0), "Ready");
    QMenu* graph = OpenMenu(QStringLiteral("&Graph"));
    graph->setActiveAction(Action(ID_GRAPH_FFT));
    // A program command highlighted in a menu blanks pane 0 rather than showing Ready, since it
    // has no prompt.
    EXPECT_EQ(frame->m_statusBar.GetPaneText(0), "");
    graph->hide();
}

TEST_F(ShellTest, CaptionFollowsNewOpenAndSaveAs) {
    const std::string run = WriteDataFile("run.txt");
    // Files are written in the current folder, and their absolute paths are what the document's
    // path name must equal.
    const std::string odd = WriteDataFile("a[*]b.txt");
    const std::string copy = QDir::current().absoluteFilePath("copy.txt").toStdString();

    EXPECT_EQ(Caption(), "Untitled - Kesto");
    ASSERT_NE(app->OpenDocumentFile(run), nullptr);
    EXPECT_EQ(Caption(), "run.txt - Kesto");
    EXPECT_EQ(app->GetDocTemplate()->GetDocument()->GetPathName(), run);

    WhenModal([copy](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(dialog->nameFilters().constFirst().startsWith("All Files (*.*)"));
        dialog->selectFile(QString::fromStdString(copy));
        static_cast<QDialog*>(dialog)->accept();
    });
    // Save As opens the file dialog modally. The answer queued above picks copy.txt, and the
    // caption and path name then follow the new name.
    Action(ID_FILE_SAVE_AS)->trigger();
    EXPECT_EQ(Caption(), "copy.txt - Kesto");
    EXPECT_EQ(app->GetDocTemplate()->GetDocument()->GetPathName(), copy);

    Action(ID_FILE_NEW)->trigger();
    EXPECT_EQ(Caption(), "Untitled - Kesto");
    // After New the document has no path, which is why Save below must ask for a name.
    EXPECT_EQ(app->GetDocTemplate()->GetDocument()->GetPathName(), "");

    // Save without a name asks for one; cancelling leaves everything as it was.
    bool asked = false;
    WhenModal([&asked](QWidget* modal) {
        asked = qobject_cast<QFileDialog*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    Action(ID_FILE_SAVE)->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Caption(), "Untitled - Kesto");

    // Qt would take "[*]" in a caption for the modified mark.
    ASSERT_NE(app->OpenDocumentFile(odd), nullptr);
    // The platform window's title is checked, so the test sees the caption as shown, after Qt's
    // own handling of [*].
    EXPECT_EQ(frame->windowHandle()->title(), "a[*]b.txt - Kesto");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShellTest, OpenFailureKeepsTheDocumentAndReportsWhy) {
    const std::string run = WriteDataFile("run.txt");
    ASSERT_NE(app->OpenDocumentFile(run), nullptr);
    auto* doc = static_cast<CKestoDoc*>(app->GetDocTemplate()->GetDocument());
    // Count and path are taken before the failed opens so they can be compared afterwards: a
    // failed open must leave the open document untouched.
    const int count = doc->m_voltage.count;
    const std::string folder = QDir::currentPath().toStdString();
    EXPECT_EQ(app->OpenDocumentFile("missing.txt"), nullptr);
    EXPECT_EQ(app->OpenDocumentFile("nowhere/x.txt"), nullptr);
    ASSERT_EQ(messages.size(), 2u);
    // Relative names are reported as absolute paths under the current folder, and a missing file
    // and a missing folder get different messages.
    EXPECT_EQ(messages[0].text, folder + "/missing.txt was not found.");
    EXPECT_EQ(messages[0].type, MB_ICONEXCLAMATION);
    EXPECT_EQ(messages[1].text, folder + "/nowhere/x.txt contains an invalid path.");
    EXPECT_EQ(Caption(), "run.txt - Kesto");
    EXPECT_EQ(doc->GetPathName(), run);
    EXPECT_EQ(doc->m_voltage.count, count);
    // Failed opens are not added to the recent-file list.
    EXPECT_EQ(VisibleRecentFiles(), std::vector<std::string>{"&1 run.txt"});
}

TEST_F(ShellTest, ARecentFileRemovedSinceItWasListedIsReportedAndChangesNothing) {
    const std::string run = WriteDataFile("run.txt");
    const std::string other = WriteDataFile("other.txt");
    ASSERT_NE(app->OpenDocumentFile(run), nullptr);
    ASSERT_NE(app->OpenDocumentFile(other), nullptr);
    auto* doc = static_cast<CKestoDoc*>(app->GetDocTemplate()->GetDocument());
    // A value that no file holds shows whether anything was reloaded; a reopen would lose this 42.
    doc->m_voltage.y[0] = 42.0;  // contents that no file holds
    ASSERT_EQ(std::remove(run.c_str()), 0);

    // Newest comes first, so the second slot is run.txt. OnCmdMsg still returns true, because the
    // command was handled even though the open failed.
    EXPECT_TRUE(frame->OnCmdMsg(ID_FILE_MRU_FILE2));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, run + " was not found.");
    EXPECT_EQ(Caption(), "other.txt - Kesto");
    EXPECT_EQ(doc->GetPathName(), other);
    EXPECT_EQ(doc->m_voltage.y[0], 42.0);
}

TEST_F(ShellTest, AboutBoxShowsNameAndVersionAndClosesWithEnterOrEscape) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool shown = false;
        WhenModal([&shown, key](QWidget* modal) {
            auto* about = qobject_cast<CAboutDlg*>(modal);
            ASSERT_NE(about, nullptr);
            EXPECT_EQ(about->windowTitle(), "About Kesto");
            EXPECT_EQ(about->m_version->text(), "Kesto Version 1.0");
            EXPECT_EQ(about->m_ok->text(), "OK");
            EXPECT_TRUE(about->m_ok->isDefault());
            EXPECT_FALSE(about->m_icon->pixmap().isNull());
            shown = true;
            // Return presses the default OK and Escape rejects; either must close the box so that
            // the trigger below returns.
            QTest::keyClick(about, key);
        });
        Action(ID_APP_ABOUT)->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    WhenModal([](QWidget* modal) {
        QTest::mouseClick(qobject_cast<CAboutDlg*>(modal)->m_ok, Qt::LeftButton);
    });
    Action(ID_APP_ABOUT)->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Caption(), "Untitled - Kesto");
}

TEST_F(ShellTest, RecentFilesKeepFourNewestFirstAndSurviveARestart) {
    QMenu* file = OpenMenu(QStringLiteral("&File"));
    EXPECT_EQ(Action(ID_FILE_MRU_FILE1)->text(), "Recent File");
    EXPECT_FALSE(Action(ID_FILE_MRU_FILE1)->isEnabled());
    file->hide();

    std::vector<std::string> paths;
    for (const char* name : {"one.txt", "two.txt", "three.txt", "four.txt", "five.txt"}) {
        paths.push_back(WriteDataFile(name));
        ASSERT_NE(app->OpenDocumentFile(paths.back()), nullptr) << name;
    }
    // Five opens leave four entries, newest first, so one.txt, the oldest, has dropped off.
    const std::vector<std::string> shown = {"&1 five.txt", "&2 four.txt", "&3 three.txt",
                                            "&4 two.txt"};
    EXPECT_EQ(VisibleRecentFiles(), shown);

    // An entry opens its file; a file that went away keeps its entry and says so.
    Action(ID_FILE_MRU_FILE3)->trigger();
    EXPECT_EQ(Caption(), "three.txt - Kesto");
    // After the open above, the list reads three, five, four, two. The third slot now names
    // four.txt, which is removed here before that slot is triggered.
    std::remove(paths[3].c_str());
    Action(ID_FILE_MRU_FILE3)->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, paths[3] + " was not found.");
    EXPECT_EQ(Caption(), "three.txt - Kesto");

    // Set before Stop so that ExitInstance writes it to the store along with the recent-file list.
    app->m_nNumPreviewPages = 2;
    Stop();
    QSettings store(kCompany, kAppKey);
    // File1 is three.txt and File4 is two.txt, the same order as the menu.
    EXPECT_EQ(store.value("Recent File List/File1").toString().toStdString(), paths[2]);
    EXPECT_EQ(store.value("Recent File List/File4").toString().toStdString(), paths[1]);
    EXPECT_EQ(store.value("Settings/PreviewPages").toInt(), 2);

    Start();
    ASSERT_TRUE(started);
    EXPECT_EQ(app->m_nNumPreviewPages, 2);
    const std::vector<std::string> restored = {"&1 three.txt", "&2 five.txt", "&3 four.txt",
                                               "&4 two.txt"};
    EXPECT_EQ(VisibleRecentFiles(), restored);
}

TEST_F(ShellTest, CommandLineOpensOrPrintsTheNamedFile) {
    const std::string run = WriteDataFile("run.txt");
    Stop();
    // A bare name is looked up in the current folder, so the document's path becomes the absolute
    // path.
    Start({"run.txt"});
    ASSERT_TRUE(started);
    EXPECT_EQ(Caption(), "run.txt - Kesto");
    EXPECT_EQ(app->GetDocTemplate()->GetDocument()->GetPathName(), run);

    Stop();
    Start({"missing.txt"});
    // A missing file named on the command line ends the start with no main window and exactly one
    // message.
    EXPECT_FALSE(started);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QDir::current().absoluteFilePath("missing.txt").toStdString() + " was not found.");

    // Printing ends the program without showing the window.
    Stop();
    messages.clear();
    // /p prints the named file; the start then returns false, and the frame made for printing
    // stays hidden.
    Start({"/p", "run.txt"});
    EXPECT_FALSE(started);
    ASSERT_NE(app->GetDocTemplate()->GetFrame(), nullptr);
    EXPECT_FALSE(app->GetDocTemplate()->GetFrame()->isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShellTest, ConverterOptionIsRememberedAndIsNoFileName) {
    Stop();
    Start({"--converter=direct"});
    ASSERT_TRUE(started);
    EXPECT_EQ(Caption(), "Untitled - Kesto");
    EXPECT_EQ(LoadConverterSettings().choice, ParseConverterChoice("direct"));

    Stop();
    Start({"--converter", "simulated", "run.txt"});
    EXPECT_EQ(LoadConverterSettings().choice, ParseConverterChoice("simulated"));
    EXPECT_FALSE(started);  // run.txt does not exist: the file name still counts

    Stop();
    messages.clear();
    // An unknown converter is reported but does not stop the start, and the choice stored by the
    // run before stays.
    Start({"--converter=floppy"});
    ASSERT_TRUE(started);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, UnknownConverterMessage("floppy"));
    EXPECT_EQ(LoadConverterSettings().choice, ParseConverterChoice("simulated"));
}

TEST_F(ShellTest, MessageBoxesCarryTheProgramNameAndTheIcon) {
    const struct {
        unsigned type;
        QMessageBox::Icon icon;
    } cases[] = {
        {MB_ICONEXCLAMATION, QMessageBox::Warning},
        {MB_ICONSTOP, QMessageBox::Critical},
        {MB_OK, QMessageBox::NoIcon},
    };
    // Each type maps to one Qt icon, with MB_OK showing none; the title is the program name, and
    // Return ends the box with IDOK.
    for (const auto& c : cases) {
        WhenModal([&c](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Kesto FFT");
            EXPECT_EQ(box->text(), "run.txt was not found.");
            EXPECT_EQ(box->icon(), c.icon);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(app->DoMessageBox("run.txt was not found.", c.type), IDOK);
    }
}

// A main frame whose creation fails, as when its toolbar cannot be made.
class FailingFrame : public CFrameWnd {
  public:
    // Returning -1 is how this frame reports that its creation failed.
    int OnCreate(CCreateContext* /*context*/) override { return -1; }
};

TEST_F(ShellTest, AFrameThatCannotBeCreatedEndsTheStart) {
    Stop();
    // A plain CWinApp with a hand-built document template, so that only the frame differs from the
    // program's own setup.
    CWinApp failing("Kesto FFT");
    failing.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, "Kesto\n\nKesto\n\n\nKesto.Document\nKesto Document", KestoCommands(),
        [] { return std::make_unique<CKestoDoc>(); },
        [] { return std::make_unique<FailingFrame>(); }, [] { return new CKestoView; }));
    CCommandLineInfo info;
    // An empty CCommandLineInfo asks for a new document, which needs the frame. Its failure gives
    // the single 'Failed to create empty document.' message and leaves no main window.
    EXPECT_FALSE(failing.ProcessShellCommand(info));
    EXPECT_EQ(failing.m_pMainWnd, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Failed to create empty document.");
}

}  // namespace
