/*
 * Builds the About dialog from nested layouts: the icon beside the title, version and credit text,
 * then a button row. The dialog centres itself over its parent each time it is shown, and
 * OpenProductPage warns when the shipped guide cannot be opened.
 */
#include "aboutbox.h"

#include "Utils.h"
#include "folders.h"
#include "mainactions.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(CommandIcon("app").pixmap(64, 64));
    top->addWidget(icon);
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Lumeno Ruriv Avivo Pro"));
    QFont bold = title->font();
    bold.setBold(true);
    // The title is bold and half again the label font's point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    title->setFont(bold);
    texts->addWidget(title);
    texts->addWidget(new QLabel(QStringLiteral("Version %1").arg(QStringLiteral(TEMPORA_VERSION))));
    auto* credit = new QLabel(QStringLiteral(
        "World map images courtesy of NASA Visible Earth.\nCity positions from the GNOME "
        "gazetteer; time zone rules from the IANA time zone database."));
    credit->setWordWrap(true);
    texts->addWidget(credit);
    top->addLayout(texts);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    auto* website = new QPushButton(QStringLiteral("Visit Website"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    // Default, so Enter accepts the dialog.
    ok->setDefault(true);
    buttons->addWidget(website);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(website, &QPushButton::clicked, this, [this] { OpenProductPage(this); });
}

void TfrmAbout::showEvent(QShowEvent* event) {
    // The base handler runs first; then the offset between the owner's frame centre and this
    // frame's centre shifts the position, e.g. centres (500,400) and (300,200) from position
    // (200,100) give (400,300).
    QDialog::showEvent(event);
    // Only now is the box its final size, so only now can it be centred.
    if (QWidget* owner = parentWidget())
        move(owner->frameGeometry().center() - frameGeometry().center() + pos());
}

void OpenProductPage(QWidget* parent) {
    const QString guide = ProgramFolder() + QStringLiteral("README.md");
    // A negative result from RunShell counts as failure and brings up the warning naming the
    // guide's path.
    if (RunShell(QStringLiteral("open"), guide, QString(), false, ProgramFolder()) < 0)
        QMessageBox::warning(parent, QStringLiteral("Warning"),
                             QStringLiteral("The help file %1 could not be opened.").arg(guide));
}
