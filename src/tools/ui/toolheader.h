#pragma once

#include <QString>

class QWidget;

// The band across the top of a tool window: the program's picture and a bold title.
QWidget* MakeToolHeader(const QString& title, QWidget* parent);
