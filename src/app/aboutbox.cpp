#include "aboutbox.h"

#include "Utils.h"
#include "folders.h"
#include "mainactions.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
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
    ok->setDefault(true);
    buttons->addWidget(website);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(website, &QPushButton::clicked, this, [] {
        RunShell(QStringLiteral("open"), ProgramFolder() + QStringLiteral("README.md"), QString(),
                 false, ProgramFolder());
    });
    if (parent)
        move(parent->geometry().center() - rect().center());
}
