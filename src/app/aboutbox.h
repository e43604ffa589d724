#pragma once

#include <QDialog>

// The About box: the program's icon, title, version and credits.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

// Opens the product's page (the guide shipped with the program: there is no web site
// yet); says so plainly when nothing on this desktop can open it.
void OpenProductPage(QWidget* parent);
