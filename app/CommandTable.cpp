#include "CommandTable.h"

#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "KestoView.h"
#include "Resource.h"

const std::vector<MenuDefinition>& MenuBar() {
    static const std::vector<MenuDefinition> menus = {
        {"&File",
         {
             {ID_FILE_PRINT, "&Print...\tCtrl+P"},
             {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
             {0, nullptr},
             {ID_APP_EXIT, "E&xit"},
         }},
        {"&Graph",
         {
             {ID_GRAPH_VOLTAGE, "&Voltage vs. Time"},
             {ID_GRAPH_FFT, "&FFT"},
             {0, nullptr},
             {ID_GRAPH_AUTOZOOM, "&Auto Zoom"},
         }},
    };
    return menus;
}

void BindCommands(CFrameWnd& frame, CKestoView& view, CKestoDoc& /*doc*/) {
    CKestoView* v = &view;
    frame.SetHandler(ID_FILE_PRINT, {[v] { v->OnFilePrint(); }, {}});
    frame.SetHandler(ID_FILE_PRINT_DIRECT, {[v] { v->OnFilePrintDirect(); }, {}});
    frame.SetHandler(ID_FILE_PRINT_PREVIEW, {[v] { v->OnFilePrintPreview(); }, {}});
    frame.SetHandler(ID_APP_EXIT, {[&frame] { frame.close(); }, {}});
    frame.SetHandler(ID_GRAPH_VOLTAGE, {[v] { v->OnGraphVoltage(); },
                                        [v](CCmdUI& ui) { v->OnUpdateGraphVoltage(ui); }});
    frame.SetHandler(ID_GRAPH_FFT,
                     {[v] { v->OnGraphFft(); }, [v](CCmdUI& ui) { v->OnUpdateGraphFft(ui); }});
    frame.SetHandler(ID_GRAPH_AUTOZOOM, {[v] { v->OnGraphAutoZoom(); }, {}});
}
