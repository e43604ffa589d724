// A program that cannot start: shows the fatal start message, which a timer answers.
#include "apptitle.h"
#include "fatalerror.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetApplicationTitle("Lumeno Ruriv Avivo Pro");
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(50);
    FatalStartError("/usr/share/tempora/day.jpg could not be loaded");
}
