/*
 * Builds a tool window's header: the application's window icon, or else the style's computer icon,
 * at 32 by 32 pixels beside a bold title.
 */
#include "toolheader.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

QWidget* MakeToolHeader(const QString& title, QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* layout = new QHBoxLayout(header);
    // No margins, so the header lines up with the dialog's other widgets.
    layout->setContentsMargins(0, 0, 0, 0);

    auto* picture = new QLabel(header);
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = header->style()->standardIcon(QStyle::SP_ComputerIcon);
    picture->setPixmap(icon.pixmap(32, 32));
    layout->addWidget(picture);

    auto* label = new QLabel(title, header);
    QFont font = label->font();
    font.setBold(true);
    // A quarter larger than the label's default size.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    label->setFont(font);
    layout->addWidget(label, 1);
    return header;
}
