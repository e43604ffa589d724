#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers the message boxes that a test provokes, keeping their captions and texts.
class MessageBoxCatcher : public QObject {
public:
    MessageBoxCatcher() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            captions.append(box->windowTitle());
            texts.append(box->text());
            box->done(QMessageBox::Ok);
        });
        timer_.start(5);
    }

    QStringList captions;
    QStringList texts;

private:
    QTimer timer_;
};

// Records what would have been played.
struct SoundRecorder {
    static inline QStringList played;
    static void Record(const QString& path) { played.append(path); }
};
