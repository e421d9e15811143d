#pragma once

#include <vector>

class CFrameWnd;
class CKestoDoc;
class CKestoView;

// One item of a drop-down menu; id 0 is a separator.
struct MenuItem {
    unsigned id;
    const char* text;
};

struct MenuDefinition {
    const char* title;
    std::vector<MenuItem> items;
};

// The menu bar, top to bottom and left to right.
const std::vector<MenuDefinition>& MenuBar();

// Binds every command to its handler on the view, the document or the frame.
void BindCommands(CFrameWnd& frame, CKestoView& view, CKestoDoc& doc);
