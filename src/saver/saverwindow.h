#pragma once

#include "mapscene.h"
#include "movementtest.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

// The screen saver's own window: borderless, the whole primary screen, the map in it,
// no cursor. Any key, any mouse button or a mouse move of more than two pixels closes it.
class TScreenSaverWindow : public QWidget {
    Q_OBJECT
public:
    TScreenSaverWindow();
    ~TScreenSaverWindow() override;

    MapScene& Scene() { return scene_; }
    QLabel* LoadingLabel() const { return lblLoading_; }
    const QPixmap& Display() const { return display_; }
    // The size of the primary screen in pixels: the size of the map.
    static QSize ScreenPixels();

protected:
    void showEvent(QShowEvent* event) override;   // FormShow
    void hideEvent(QHideEvent* event) override;   // FormHide
    void closeEvent(QCloseEvent* event) override; // FormCloseQuery
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormResize();
    void ShowView();
    void GrabInput();
    // The pointer seen at `global`: the first place seen is the reference, a later one
    // more than two pixels away from it closes the window.
    void NotePointer(const QPoint& global);

    MapScene scene_;
    MovementTest movement_;
    QPixmap display_;
    QLabel* lblLoading_ = nullptr;
    bool keyboardGrabbed_ = false;
    bool mouseGrabbed_ = false;
};
