#include "FrameworkStrings.h"

#include "FrameworkIds.h"

// Maps framework string IDs to fixed English texts; the indicator command IDs also serve as the
// IDs of their pane texts, and an ID not listed gives an empty string.
std::string LoadFrameworkString(unsigned id) {
    switch (id) {
        case AFX_IDS_IDLEMESSAGE:
            return "Ready";
        case ID_INDICATOR_CAPS:
            return "CAP";
        case ID_INDICATOR_NUM:
            return "NUM";
        case ID_INDICATOR_SCRL:
            return "SCRL";
        case AFX_IDS_ALLFILTER:
            return "All Files (*.*)";
        case AFX_IDS_UNTITLED:
            return "Untitled";
        case AFX_IDS_OPENFILE:
            return "Open";
        case AFX_IDS_SAVEFILE:
            return "Save As";
        case AFX_IDP_FAILED_TO_CREATE_DOC:
            return "Failed to create empty document.";
        default:
            return {};
    }
}
