/*
 * Builds the reminder popup, a fixed-size dialog that stays on top. It has a header band with the
 * heading and an information icon, a read-only message area, and Snooze and Close buttons. The
 * sound plays when the program shows the dialog. Snooze emits SnoozeRequested before it closes the
 * popup.
 */
#include "untRemShow.h"
#include "fixedsize.h"

#include "soundplayer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 468;
constexpr int kClientHeight = 169;
constexpr int kHeaderHeight = 38;
constexpr int kIconSize = 32;

QFont TahomaFont(bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    font.setBold(bold);
    return font;
}

} // namespace

TfrmRemShow::TfrmRemShow(const QString& heading, const QString& message, const QString& sound,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      sPlay(sound) {
    setObjectName(QStringLiteral("frmRemShow"));
    setWindowTitle(tr("Reminder"));
    KeepFixedSize(this, {kClientWidth, kClientHeight});

    // A read-only plain text edit, not a label, so a long message can scroll and its text can be
    // selected.
    lbRem = new QPlainTextEdit(this);
    lbRem->setObjectName(QStringLiteral("lbRem"));
    lbRem->setReadOnly(true);
    lbRem->setFrameShape(QFrame::NoFrame);
    lbRem->setFont(TahomaFont(false));
    lbRem->setPlainText(message);

    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &TfrmRemShow::btnCloseClick);
    btnSnooze = new QPushButton(tr("Snooze 5 min"), this);
    btnSnooze->setObjectName(QStringLiteral("btnSnooze"));
    btnSnooze->setAutoDefault(false); // Enter closes, as before; snoozing takes a choice
    connect(btnSnooze, &QPushButton::clicked, this, &TfrmRemShow::btnSnoozeClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSnooze);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    // There is no side or top margin, so the header band spans the full width; only 8 pixels are
    // left below the buttons.
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(MakeHeader(heading));
    layout->addWidget(lbRem, 1);
    auto* buttonRow = new QWidget(this);
    buttons->setContentsMargins(8, 0, 8, 0);
    buttonRow->setLayout(buttons);
    layout->addWidget(buttonRow);
    // With focus on Close, Enter presses it.
    btnClose->setFocus();
}

QWidget* TfrmRemShow::MakeHeader(const QString& heading) {
    auto* Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedHeight(kHeaderHeight);
    // The selector names the frame by its object name, so the label and the icon inside it get no
    // border.
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid white; }"));

    lblCity = new QLabel(heading, Shape1);
    lblCity->setObjectName(QStringLiteral("lblCity"));
    lblCity->setTextFormat(Qt::PlainText); // city names and messages are never markup
    lblCity->setFont(TahomaFont(true));

    auto* Image1 = new QLabel(Shape1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize, kIconSize));

    auto* band = new QHBoxLayout(Shape1);
    band->setContentsMargins(8, 2, 8, 2);
    band->addWidget(lblCity, 1);
    band->addWidget(Image1);
    return Shape1;
}

QString TfrmRemShow::Heading() const {
    return lblCity->text();
}

QString TfrmRemShow::Message() const {
    return lbRem->toPlainText();
}

void TfrmRemShow::CentreOn(const QWidget* window) {
    QRect area;
    if (window && window->isVisible() && !window->isMinimized())
        area = window->frameGeometry();
    else if (const QScreen* screen = window ? window->screen() : this->screen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}

void TfrmRemShow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // So the sound plays only when the program shows the popup, and a blank path plays nothing.
    if (!event->spontaneous() && !sPlay.trimmed().isEmpty())
        PlayWaveFile(sPlay);
}

void TfrmRemShow::btnCloseClick() {
    close();
}

void TfrmRemShow::btnSnoozeClick() {
    // Emitted before close, so the receiver runs while the popup, which may delete itself on
    // close, still exists.
    emit SnoozeRequested();
    close();
}
