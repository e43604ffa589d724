#pragma once

#include <QObject>

#include <memory>

// Whether the screen has a compositing manager: the program that blends translucent
// windows over what lies below them. Without one a window's transparent pixels show
// black and its opacity is ignored, so a round window must be cut to its shape. Tells
// when one starts or stops.
class CompositorWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool Composited() const = 0;

signals:
    void CompositedChanged(bool composited);
};

// A desktop that always composites (Wayland, Windows) or that cannot be asked.
class FixedCompositorWatch final : public CompositorWatch {
public:
    explicit FixedCompositorWatch(bool composited, QObject* parent = nullptr)
        : CompositorWatch(parent), composited_(composited) {}
    bool Composited() const override { return composited_; }

private:
    bool composited_;
};

// The watch for this session. On X11 a compositing manager owns the selection
// _NET_WM_CM_S<screen>; its owner is followed through XFixes (or looked at every few
// seconds where the server lacks XFixes). Other platforms always composite.
std::unique_ptr<CompositorWatch> MakeCompositorWatch(QObject* parent = nullptr);
