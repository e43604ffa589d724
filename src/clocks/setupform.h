#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QListWidget;
class QPushButton;
class QWidget;

// The fixed-layout controls of the two setup dialogs.

void AddTitle(QWidget* parent, const QString& text, QPoint at); // bold, 19 px
void AddLabel(QWidget* parent, const QString& text, QPoint at);
QListWidget* MakeList(QWidget* parent, const QRect& geometry, const QStringList& items = {});
QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, QPoint at);
// Selects a row without running the list's handlers.
void SelectQuietly(QListWidget* list, int row);
// Widens a button leftwards until its caption fits (fonts differ between desktops).
void FitCaption(QPushButton* button);
// The text of the list's current row, empty when there is none.
QString CurrentText(const QListWidget* list);
