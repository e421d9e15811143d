#include <QApplication>
#include <csignal>

#include "KestoApp.h"

int main(int argc, char** argv) {
    // A file-size limit or a vanished pipe reader must fail the one save with its message, not
    // end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    QApplication application(argc, argv);
    CKestoApp app;
    return app.Run();
}
