/*
 * A widget that paints by calling a function supplied by its owner.
 */
#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>

// A plain area whose owner paints it.
class PaintBox : public QWidget {
public:
    using Paint = std::function<void(QPainter&)>;
    PaintBox(QWidget* parent, Paint paint) : QWidget(parent), paint_(std::move(paint)) {}

protected:
    // The owner's function draws each repaint with a painter on this widget.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }

private:
    Paint paint_;
};
