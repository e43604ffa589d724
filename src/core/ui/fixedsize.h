#pragma once

#include <QSize>

class QWidget;

// Makes `window` a fixed-size window of its designed size, or larger where its layout
// needs more room for its texts (other fonts, a theme's padding). Kept up to date when
// the theme or the texts change.
void KeepFixedSize(QWidget* window, QSize designed);
