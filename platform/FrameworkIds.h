/*
 * Fixed identifiers for framework commands, texts, status-bar indicators and control bars, and the
 * mouse key-state bits; both enumerations are unsigned, like the command IDs of the command table
 * and the frame.
 */
#pragma once

// Command, string and control identifiers that belong to the application framework.

enum FrameworkId : unsigned {
    ID_SEPARATOR = 0,

    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PAGE_SETUP = 57605,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    // The four recent-file commands take consecutive values.
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,

    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,

    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,

    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,

    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,

    AFX_IDW_TOOLBAR = 59392,
    AFX_IDW_STATUS_BAR = 59393,
    // Each View command has the value of its bar's window ID, so one number both finds the control
    // bar and toggles it.
    ID_VIEW_TOOLBAR = AFX_IDW_TOOLBAR,
    ID_VIEW_STATUS_BAR = AFX_IDW_STATUS_BAR,

    AFX_IDS_UNTITLED = 61443,
};

// Mouse key-state flags passed to the view's mouse handlers.
enum MouseKeyState : unsigned {
    // Each flag is a bit of its own, so several combine with OR: the left button with Control held
    // gives 0x09.
    MK_LBUTTON = 0x01,
    MK_RBUTTON = 0x02,
    MK_SHIFT = 0x04,
    MK_CONTROL = 0x08,
    MK_MBUTTON = 0x10,
};
