/*
 * Opens the view for the host window, fits a map scene to the view's size and runs the event loop.
 * Each drawn frame is shown in the view, and a resize refits the scene. The loop ends with 0 when
 * the window goes and with 1 when the scene fails; a view that cannot open returns 1 at once.
 */
#include "hostwindow.h"

#include "fatalerror.h"
#include "folders.h"
#include "hostwindowview.h"
#include "mapscene.h"
#include "saversettings.h"

#include <QCoreApplication>

#include <cstdio>

int RunInHostWindow(const SaverLaunch& launch) {
    QString problem;
    // Any surface other than HostWindow passes 0.
    const quint32 window = launch.surface == SaverSurface::HostWindow ? launch.hostWindow : 0;
    const std::unique_ptr<HostWindowView> view = HostWindowView::Open(window, problem);
    if (!view) {
        std::fprintf(stderr, "temporasave: %s\n", qPrintable(problem));
        return 1;
    }
    CheckBasicFiles({QStringLiteral("citydata.dat")});
    HostWindowView* target = view.get();
    MapScene scene;
    scene.DrawFitted([target] { return target->Size(); });
    // The lambdas hold scene by reference, which stays valid because exec runs inside this
    // function.
    QObject::connect(&scene, &MapScene::ViewDrawn, target,
                     [&scene, target] { target->Show(scene.Image()); });
    // Nobody could answer a message box under the host's window: the reason goes to stderr.
    QObject::connect(&scene, &MapScene::Failed, [](const QString& reason) {
        std::fprintf(stderr, "temporasave: %s\n", qPrintable(FatalStartErrorText(reason)));
        QCoreApplication::exit(1);
    });
    QObject::connect(target, &HostWindowView::Resized, &scene, [&scene] { scene.FitSurface(); });
    QObject::connect(target, &HostWindowView::Gone, [] { QCoreApplication::exit(0); });
    LoadSaverOptions(scene);
    scene.Start();
    return QCoreApplication::exec();
}
