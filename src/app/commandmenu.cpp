#include "commandmenu.h"

#include <QStyleOptionMenuItem>

namespace {

// The caption a command shows in a CommandMenu, kept per menu on the action.
QByteArray CaptionKey(const QMenu* menu) {
    return "caption:" + QByteArray::number(reinterpret_cast<quintptr>(menu), 16);
}

} // namespace

CommandMenu::CommandMenu(QWidget* parent) : QMenu(parent) {
    connect(this, &QMenu::aboutToShow, this, &CommandMenu::FitCaptions);
}

void CommandMenu::AddCommand(QAction* command, const QString& caption) {
    if (!caption.isEmpty())
        command->setProperty(CaptionKey(this).constData(), caption);
    addAction(command);
}

QString CommandMenu::Caption(const QAction* command) const {
    const QVariant own = command->property(CaptionKey(this).constData());
    return own.isValid() ? own.toString() : command->text();
}

void CommandMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    if (action->isSeparator())
        return;
    // Keep what follows a tab (a shortcut's text), replace the caption before it.
    const qsizetype tab = option->text.indexOf(u'\t');
    option->text = Caption(action) + (tab >= 0 ? option->text.mid(tab) : QString());
}

void CommandMenu::FitCaptions() {
    // The same items under the captions shown, measured by the same style and font.
    QMenu measure(this);
    measure.setFont(font());
    for (QAction* action : actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            measure.addSeparator();
            continue;
        }
        QAction* shown = measure.addAction(action->icon(), Caption(action));
        shown->setCheckable(action->isCheckable());
    }
    setMinimumWidth(measure.sizeHint().width());
}
