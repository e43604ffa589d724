#pragma once

#include <QDialog>

// The About box: the program's icon, title, version and credits.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};
