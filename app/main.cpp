#include <QApplication>

#include "KestoApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CKestoApp app;
    return app.Run();
}
