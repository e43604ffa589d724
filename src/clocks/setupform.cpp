#include "setupform.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <QSignalBlocker>
#include <algorithm>

void AddTitle(QWidget* parent, const QString& text, QPoint at) {
    auto* title = new QLabel(text, parent);
    QFont font = title->font();
    font.setPixelSize(19);
    font.setBold(true);
    title->setFont(font);
    title->move(at);
    title->adjustSize();
}

void AddLabel(QWidget* parent, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
}

QListWidget* MakeList(QWidget* parent, const QRect& geometry, const QStringList& items) {
    auto* list = new QListWidget(parent);
    list->setGeometry(geometry);
    list->addItems(items);
    return list;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, QPoint at) {
    auto* box = new QCheckBox(text, parent);
    box->move(at);
    box->adjustSize();
    return box;
}

void SelectQuietly(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    if (row < list->count())
        list->setCurrentRow(row);
}

QString CurrentText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

void FitCaption(QPushButton* button) {
    const QRect area = button->geometry();
    const int width = std::max(area.width(), button->sizeHint().width());
    button->setGeometry(area.right() + 1 - width, area.top(), width, area.height());
}
