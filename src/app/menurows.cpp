#include "menurows.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Wider than any screen: the probe lays every title out in one row.
constexpr int kProbeWidth = 1 << 15;
} // namespace

MenuRows::MenuRows(QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout(this)), probe_(new QMenuBar(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    probe_->setNativeMenuBar(false);
    probe_->hide();
    layout_->addWidget(NewRow());
}

QMenuBar* MenuRows::NewRow() {
    auto* row = new QMenuBar(this);
    // A desktop's global menu shows one bar: the first row, with every menu in it.
    row->setNativeMenuBar(rows_.isEmpty());
    rows_ += row;
    return row;
}

QMenu* MenuRows::AddMenu(const QString& title) {
    auto* menu = new QMenu(title, this);
    probe_->addAction(menu->menuAction());
    rows_.first()->addAction(menu->menuAction());
    return menu;
}

QList<QAction*> MenuRows::MenuActions() const {
    return probe_->actions();
}

QList<QMenuBar*> MenuRows::Rows() const {
    QList<QMenuBar*> shown;
    for (QMenuBar* row : rows_)
        if (!row->actions().isEmpty())
            shown += row;
    return shown;
}

// Greedy, in menu order: a row takes titles while they fit, with the same margins the
// first title has on its left on both sides.
QList<QList<QAction*>> MenuRows::RowsFor(int width) {
    const QList<QAction*> titles = probe_->actions();
    if (titles.isEmpty())
        return {};
    if (rows_.first()->isNativeMenuBar() || width <= 0)
        return {titles};
    probe_->ensurePolished();
    probe_->resize(kProbeWidth, probe_->sizeHint().height());
    const int margin = probe_->actionGeometry(titles.first()).left();
    QList<QList<QAction*>> rows{{}};
    int rowLeft = 0;
    for (QAction* title : titles) {
        const QRect box = probe_->actionGeometry(title);
        if (!rows.last().isEmpty() && box.right() + 1 - rowLeft + 2 * margin > width)
            rows += QList<QAction*>{};
        if (rows.last().isEmpty())
            rowLeft = box.left();
        rows.last() += title;
    }
    return rows;
}

void MenuRows::Wrap(int width) {
    width_ = width;
    const QList<QList<QAction*>> wanted = RowsFor(width);
    while (rows_.size() < wanted.size())
        layout_->addWidget(NewRow());
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        QMenuBar* row = rows_[i];
        const QList<QAction*> titles = i < wanted.size() ? wanted[i] : QList<QAction*>{};
        // Not QList's ==: Qt 6.4 hands memcmp a null pointer for an empty list.
        if (!std::ranges::equal(row->actions(), titles)) {
            row->clear();
            row->addActions(titles);
        }
        // The first row stays, empty or not, so the window always has its menu bar.
        row->setVisible(i == 0 || !titles.isEmpty());
    }
}

// A theme or font changes the titles' widths: wrap again once the rows are restyled.
void MenuRows::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) &&
        width_ > 0 && !rewrapPending_) {
        rewrapPending_ = true;
        QTimer::singleShot(0, this, [this] {
            rewrapPending_ = false;
            Wrap(width_);
        });
    }
}
