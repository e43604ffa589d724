#pragma once

#include <QObject>
#include <QString>

// Global hot keys: a key combination that reaches the program whatever window has the
// focus. Codes are stored as in the settings (hotkeycode.h); 0 is none.
class HotKeyService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False when the combination cannot be had (taken by another program, or the
    // desktop offers no global hot keys at all).
    virtual bool Register(int code) = 0;
    virtual void Unregister(int code) = 0;
    // Why registering fails on this desktop, if it always does; empty when it works.
    virtual QString Unavailable() const = 0;

signals:
    void HotKeyPressed(int code);
};

// For desktops without global hot keys: every registration fails, and says why.
class NoHotKeys final : public HotKeyService {
public:
    explicit NoHotKeys(QString reason, QObject* parent = nullptr)
        : HotKeyService(parent), reason_(std::move(reason)) {}
    bool Register(int) override { return false; }
    void Unregister(int) override {}
    QString Unavailable() const override { return reason_; }

private:
    QString reason_;
};
