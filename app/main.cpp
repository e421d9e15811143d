#include <QApplication>

#include "KestoDoc.h"
#include "KestoView.h"
#include "MainFrame.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CKestoDoc doc;
    doc.OnNewDocument();
    doc.SetTitle("Untitled");
    CMainFrame frame(&doc);
    frame.setWindowTitle("Untitled - Kesto");
    frame.resize(800, 600);
    frame.View()->OnInitialUpdate();
    frame.show();
    return application.exec();
}
