#pragma once

#include <QMenu>

class QAction;

// A menu that shows some of its commands under captions of its own. The pop-up menu
// shares every command with the main menu, but names a few of them differently ("E&xit"
// for "E&xit Ruriv Avivo", "Day Night Shading" for "Show Day-night Shading"): it is one
// action, with its checks, its state and its handler, under another caption here.
class CommandMenu : public QMenu {
    Q_OBJECT
public:
    explicit CommandMenu(QWidget* parent = nullptr);

    // Adds `command` under `caption`, or under its own text when `caption` is empty.
    void AddCommand(QAction* command, const QString& caption = {});
    // What this menu shows for `command`.
    QString Caption(const QAction* command) const;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    // The menu measures its items by the actions' own texts: it is made wide enough for
    // the captions it shows instead.
    void FitCaptions();
};
