#include "saverwindow.h"

#include "fatalerror.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

const QString kTitle = QStringLiteral("Lumeno Ruriv Avivo");
constexpr int kGrabRetryMs = 100;

// Platforms whose pointer and grabs are real; elsewhere (offscreen) there is no pointer
// to ask for and nobody to take the keyboard from.
bool RealDesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform == u"windows";
}

} // namespace

TScreenSaverWindow::TScreenSaverWindow() {
    scene_.DrawFitted(&TScreenSaverWindow::ScreenPixels);
    setObjectName(QStringLiteral("TWorldClock"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(kTitle);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(&scene_, &MapScene::ViewDrawn, this, &TScreenSaverWindow::ShowView);
    connect(&scene_, &MapScene::Failed, this, [this](const QString& reason) {
        hide(); // the message must not sit under a window that covers the screen
        FatalStartError(reason);
    });
    FormCreate();
}

TScreenSaverWindow::~TScreenSaverWindow() = default;

QSize TScreenSaverWindow::ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() * screen->devicePixelRatio() : QSize();
}

void TScreenSaverWindow::FormCreate() {
    lblLoading_ = new QLabel(QStringLiteral("Loading World Map...."), this);
    lblLoading_->setObjectName(QStringLiteral("lblLoading"));
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(29);
    font.setBold(true);
    lblLoading_->setFont(font);
    lblLoading_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    lblLoading_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblLoading_->adjustSize();
    // The main program's stored window position is not applied: the window covers the
    // primary screen anyway, and reading it deletes a value that is no window position,
    // while the screen saver never changes a setting.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void TScreenSaverWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setCursor(Qt::BlankCursor);
    if (!scene_.Running())
        scene_.Start();
    // The pointer rests somewhere when the saver starts: that is where moves count from.
    // X sends no move when a window appears under a still pointer, so without asking,
    // the first real move would become the reference and would never end the saver.
    if (RealDesktop())
        NotePointer(QCursor::pos());
    GrabInput();
}

void TScreenSaverWindow::NotePointer(const QPoint& global) {
    if (movement_.Ends(global.x(), global.y()))
        close();
}

// Keys and the mouse come here wherever the focus would be, as long as the window shows.
// A grab fails while the window is still being mapped, or while another program (a
// launcher, the window manager) holds one for a moment; each is tried again until it
// holds, so no key or button can go to the window that had the focus before.
void TScreenSaverWindow::GrabInput() {
    QWindow* window = windowHandle();
    if (!window || !isVisible() || !RealDesktop())
        return;
    keyboardGrabbed_ = keyboardGrabbed_ || window->setKeyboardGrabEnabled(true);
    mouseGrabbed_ = mouseGrabbed_ || window->setMouseGrabEnabled(true);
    if (!keyboardGrabbed_ || !mouseGrabbed_)
        QTimer::singleShot(kGrabRetryMs, this, &TScreenSaverWindow::GrabInput);
}

void TScreenSaverWindow::hideEvent(QHideEvent* event) {
    scene_.Stop();
    if (QWindow* window = windowHandle()) {
        if (keyboardGrabbed_)
            window->setKeyboardGrabEnabled(false);
        if (mouseGrabbed_)
            window->setMouseGrabEnabled(false);
    }
    keyboardGrabbed_ = mouseGrabbed_ = false;
    unsetCursor();
    QWidget::hideEvent(event);
}

void TScreenSaverWindow::closeEvent(QCloseEvent* event) {
    scene_.Stop();
    QWidget::closeEvent(event);
}

void TScreenSaverWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TScreenSaverWindow::FormActivate() {
    if (!isFullScreen())
        showFullScreen();
}

void TScreenSaverWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TScreenSaverWindow::FormResize() {
    lblLoading_->move((width() - lblLoading_->width()) / 2, (height() - lblLoading_->height()) / 2);
}

void TScreenSaverWindow::ShowView() {
    lblLoading_->hide();
    display_ = QPixmap::fromImage(scene_.Image());
    display_.setDevicePixelRatio(devicePixelRatio());
    update();
}

void TScreenSaverWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!display_.isNull())
        painter.drawPixmap(0, 0, display_);
}

void TScreenSaverWindow::mouseMoveEvent(QMouseEvent* event) {
    // Screen positions: a window that is still being placed does not move the reference.
    NotePointer(event->globalPosition().toPoint());
}

void TScreenSaverWindow::enterEvent(QEnterEvent* event) {
    if (RealDesktop()) // elsewhere an enter is made up where no pointer is
        NotePointer(event->globalPosition().toPoint());
}

void TScreenSaverWindow::mousePressEvent(QMouseEvent*) {
    close();
}

void TScreenSaverWindow::wheelEvent(QWheelEvent*) {
    close(); // the wheel is a mouse button too
}

void TScreenSaverWindow::keyPressEvent(QKeyEvent*) {
    close();
}
