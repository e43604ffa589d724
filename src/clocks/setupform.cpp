/*
 * Helpers that create the setup dialogs' widgets and layouts without parents. LayOutSetupForm
 * installs the outer layout on the dialog, which reparents every column and widget placed in it,
 * so the dialog ends up owning them. The widgets must therefore exist before Column and
 * LayOutSetupForm are called. From then on the dialog's size follows its contents.
 */
#include "setupform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

QLabel* MakeTitle(const QString& text) {
    auto* title = new QLabel(text);
    QFont font = title->font();
    font.setPixelSize(19);
    font.setBold(true);
    title->setFont(font);
    return title;
}

QLabel* MakeLabel(const QString& text) {
    return new QLabel(text);
}

QListWidget* MakeList(QSize minimum, const QStringList& items) {
    auto* list = new QListWidget;
    // The width is fixed, while the height is only a minimum and may grow.
    list->setFixedWidth(minimum.width());
    list->setMinimumHeight(minimum.height());
    list->addItems(items);
    if (!items.isEmpty()) // a short fixed choice: every row shown, whatever the row height
        list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return list;
}

QCheckBox* MakeCheckBox(const QString& text) {
    return new QCheckBox(text);
}

QBoxLayout* Column(std::initializer_list<QWidget*> widgets) {
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    // The stretch after the widgets takes up the spare height and keeps them at the top.
    column->addStretch();
    return column;
}

void LayOutSetupForm(QWidget* dialog, QLabel* title, std::initializer_list<QBoxLayout*> columns,
                     std::initializer_list<QPushButton*> buttons) {
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(8);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it and it
    // follows its contents in any theme.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (QBoxLayout* column : columns)
        row->addLayout(column);
    outer->addLayout(row);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton* button : buttons)
        bottom->addWidget(button);
    outer->addLayout(bottom);
}

void SelectQuietly(QListWidget* list, int row) {
    // The blocker releases the list's signals again when the function returns.
    const QSignalBlocker quiet(list);
    // A row past the end leaves the current row as it was.
    if (row < list->count())
        list->setCurrentRow(row);
}

QString CurrentText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}
