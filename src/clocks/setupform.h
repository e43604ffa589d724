#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLayoutItem;
class QListWidget;
class QPushButton;
class QWidget;

// The controls of the two setup dialogs. They are laid out, not placed: the captions
// must fit whatever fonts and theme the desktop has.

QLabel* MakeTitle(const QString& text); // bold, 19 px
QLabel* MakeLabel(const QString& text);
// A list at least `minimum` in size (the size it has on the designed form).
QListWidget* MakeList(QSize minimum, const QStringList& items = {});
QCheckBox* MakeCheckBox(const QString& text);
// A column of widgets, top-aligned, with the rest of the height left empty.
QBoxLayout* Column(std::initializer_list<QWidget*> widgets);
// The dialog's outer layout: title, the row of columns, the buttons at the bottom right.
// The dialog keeps the size its contents need, in any theme.
void LayOutSetupForm(QWidget* dialog, QLabel* title, std::initializer_list<QBoxLayout*> columns,
                     std::initializer_list<QPushButton*> buttons);
// Selects a row without running the list's handlers.
void SelectQuietly(QListWidget* list, int row);
// The text of the list's current row, empty when there is none.
QString CurrentText(const QListWidget* list);
