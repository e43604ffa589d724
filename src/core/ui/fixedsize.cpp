/*
 * Keeps a window at a fixed size by parenting an event filter to it. The filter holds only the
 * designed size and applies the size again on show, style change and layout request. The window
 * owns the filter and deletes it with itself.
 */
#include "fixedsize.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace {

class FixedSizeKeeper : public QObject {
public:
    FixedSizeKeeper(QWidget* window, QSize designed) : QObject(window), designed_(designed) {
        window->installEventFilter(this);
        Apply(window);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::LayoutRequest:
            Apply(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        // Returning false lets the window still handle every event it watches.
        return false;
    }

private:
    void Apply(QWidget* window) const {
        // Each axis takes the larger value: a designed 400x300 against a layout minimum of 380x320
        // gives 400x320.
        QSize size = designed_;
        if (QLayout* layout = window->layout())
            size = size.expandedTo(layout->totalMinimumSize()); // every text whole
        if (window->minimumSize() != size || window->maximumSize() != size)
            window->setFixedSize(size);
    }

    QSize designed_;
};

} // namespace

void KeepFixedSize(QWidget* window, QSize designed) {
    new FixedSizeKeeper(window, designed);
}
