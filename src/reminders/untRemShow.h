#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The small always-on-top window of a fired reminder: the heading, the message, and
// its sound played once when it is shown. Each popup stands alone; several may be open.
class TfrmRemShow : public QDialog {
    Q_OBJECT
public:
    TfrmRemShow(const QString& heading, const QString& message, const QString& sound,
                QWidget* parent = nullptr);

    QString Heading() const;
    QString Message() const;
    const QString& SoundPath() const { return sPlay; }

    // Places the window over the middle of `window`, or of its screen when `window` is
    // hidden or minimised.
    void CentreOn(const QWidget* window);

signals:
    // "Snooze 5 min": show this reminder again five minutes from now.
    void SnoozeRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeHeader(const QString& heading);
    void btnCloseClick();
    void btnSnoozeClick();

    QLabel* lblCity = nullptr;
    QPlainTextEdit* lbRem = nullptr;
    QPushButton* btnSnooze = nullptr;
    QPushButton* btnClose = nullptr;
    QString sPlay;
};
