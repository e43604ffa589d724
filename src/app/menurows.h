#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class QVBoxLayout;

// The main window's menu bar in as many rows as its width needs. The window is as wide
// as its map, and at the narrow map sizes the menus do not fit one row: they wrap onto
// the next, as a system menu bar does, instead of folding behind an extension button
// where nobody finds them.
class MenuRows final : public QWidget {
    Q_OBJECT
public:
    explicit MenuRows(QWidget* parent = nullptr);

    QMenu* AddMenu(const QString& title);
    // Lays the menus out in rows no wider than `width`.
    void Wrap(int width);

    // Every menu's title, in menu order, whichever row shows it.
    QList<QAction*> MenuActions() const;
    // The rows that show menus, top first.
    QList<QMenuBar*> Rows() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QList<QList<QAction*>> RowsFor(int width);
    QMenuBar* NewRow();

    QVBoxLayout* layout_;
    QMenuBar* probe_; // never shown: holds every menu in one row to measure the titles
    QList<QMenuBar*> rows_;
    int width_ = 0;
    bool rewrapPending_ = false;
};
