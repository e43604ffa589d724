/*
 * Finds text in a shown window that cannot be read: cut off, shortened without need, reaching
 * outside its parent, covered by a sibling, or too faint against what surrounds it.
 * LegibilityProblems grabs the window once as an image and runs a Checker over the window and each
 * visible descendant. The Checker sends each widget to a check for its type and then tests whether
 * labels and buttons with text sit inside their parent. Contrast is measured on grabbed pixels by
 * TextContrast. MenuProblems does the same for menu items, grabbing the menu again for each state
 * it tests. Each problem comes back as one line naming the window and widget.
 */
#include "legibility.h"

#include "commandmenu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Turns an 8-bit sRGB channel into linear light: values up to 0.03928 (about 10 of 255) scale
// linearly, brighter ones follow the 2.4 power curve.
double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance, weighted most to green: white gives 1.0 and black 0.0.
double Luminance(QRgb colour) {
    return 0.2126 * Channel(qRed(colour)) + 0.7152 * Channel(qGreen(colour)) +
           0.0722 * Channel(qBlue(colour));
}

// Class name, plus "#" and the object name when one is set, e.g. QLabel#title.
QString Name(const QWidget* widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += u'#' + widget->objectName();
    return name;
}

// "Save && &Close" becomes "Save & Close": each "&&" is parked as \x01 first so removing single
// ampersands cannot touch it.
QString Plain(QString text) {
    // "&&" shows one "&"; a single "&" marks the accelerator and is not drawn.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The widest line of a text with line breaks, measured as drawn, without accelerator marks.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : Plain(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Line count times line height: two lines in a 16-pixel font need 32.
int TextHeight(const QFontMetrics& metrics, const QString& text) {
    return metrics.height() * int(text.count(u'\n') + 1);
}

// Shown to the user: visible, and not a part of a widget already checked as a whole.
bool Checked(const QWidget* widget) {
    // The legibilityIgnore property is read from this widget alone; Run does not call Checked for
    // the window itself.
    return widget->isVisible() && !widget->property("legibilityIgnore").toBool();
}

class Checker {
public:
    // The window is grabbed once, so every contrast test reads the window as it looked when the
    // Checker was made.
    explicit Checker(QWidget* window) : window_(window), image_(window->grab().toImage()) {}

    QStringList Run() {
        // findChildren returns all descendants, not just direct children; isVisibleTo then drops
        // any widget hidden by one of its ancestors.
        const QList<QWidget*> widgets = window_->findChildren<QWidget*>();
        CheckWidget(window_);
        for (QWidget* widget : widgets) {
            if (Checked(widget) && widget->isVisibleTo(window_))
                CheckWidget(widget);
        }
        return problems_;
    }

private:
    // Moves a widget-local rectangle into window coordinates, which are those of image_.
    QRect InWindow(const QWidget* widget, const QRect& area) const {
        return QRect(widget->mapTo(window_, area.topLeft()), area.size());
    }

    void Problem(const QWidget* widget, const QString& text) {
        problems_ += QStringLiteral("%1 %2: %3").arg(Name(window_), Name(widget), text);
    }

    // Text wider than the room by more than 1 pixel, or taller by more than 2, is reported: 101
    // pixels in a 100-pixel room passes, 102 fails.
    void NeedRoom(const QWidget* widget, const QString& text, const QRect& room) {
        const QFontMetrics metrics = widget->fontMetrics();
        const int width = TextWidth(metrics, text);
        const int height = TextHeight(metrics, text);
        // One pixel of slack: the styles themselves round text widths either way.
        if (width > room.width() + 1 || height > room.height() + 2)
            Problem(widget, QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                                .arg(Plain(text))
                                .arg(width)
                                .arg(height)
                                .arg(room.width())
                                .arg(room.height()));
    }

    void NeedContrast(const QWidget* widget, const QString& text, const QRect& area) {
        // Disabled widgets, blank texts and areas under 2 pixels either way are not measured.
        if (!widget->isEnabled() || text.trimmed().isEmpty() || area.width() < 2 ||
            area.height() < 2)
            return;
        const QRect inWindow = InWindow(widget, area).intersected(image_.rect());
        const double ratio = TextContrast(image_, inWindow);
        if (ratio < kMinimumContrast)
            Problem(
                widget,
                QStringLiteral("\"%1\" has contrast %2:1").arg(Plain(text)).arg(ratio, 0, 'f', 2));
    }

    // The part of `room` the text is drawn in.
    static QRect TextArea(const QWidget* widget, const QRect& room, int alignment,
                          const QString& text) {
        // The style's rectangle for the text under this alignment, clipped so an overlong text
        // never samples pixels outside the room.
        return widget->style()
            ->itemTextRect(widget->fontMetrics(), room, alignment, true, Plain(text))
            .intersected(room);
    }

    void CheckWidget(QWidget* widget) {
        // Order matters: QHeaderView derives from QAbstractItemView, so headers must be matched
        // first; each widget gets at most one type check.
        if (auto* label = qobject_cast<QLabel*>(widget))
            CheckLabel(label);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            CheckButton(button);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            CheckGroup(group);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            CheckSpinBox(spin);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            CheckCombo(combo);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            CheckLineEdit(edit);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            CheckHeader(header);
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            CheckItemView(view);
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            CheckTabs(tabs);
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            CheckMenuBar(bar);
        // Runs for every checked widget, whatever its type.
        CheckInsideParent(widget);
    }

    // A text widget cut by its parent's edge, or covered by a sibling stacked above it.
    void CheckInsideParent(QWidget* widget) {
        // Only labels and buttons with text are tested, and never the window, which has no parent
        // to fit.
        if (widget == window_ || !HasText(widget))
            return;
        QWidget* parent = widget->parentWidget();
        // geometry() is in the parent's coordinates, so it compares directly with the parent's
        // rect.
        if (!parent->rect().contains(widget->geometry()))
            Problem(widget, QStringLiteral("reaches outside its parent"));
        const QObjectList siblings = parent->children();
        // Children later in the list are stacked above earlier ones, so only siblings after this
        // widget can cover it; widgets that let mouse events through are not counted.
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above && above->isVisible() && !above->isWindow() &&
                above->geometry().intersects(widget->geometry()) &&
                !above->testAttribute(Qt::WA_TransparentForMouseEvents))
                Problem(widget, QStringLiteral("is covered by %1").arg(Name(above)));
        }
    }

    static bool HasText(const QWidget* widget) {
        if (auto* label = qobject_cast<const QLabel*>(widget))
            return !label->text().isEmpty();
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            return !button->text().isEmpty();
        return false;
    }

    // A menu bar too narrow for its menus folds the last ones behind an extension button.
    void CheckMenuBar(QMenuBar* bar) {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible())
                continue;
            // An action with an empty rectangle or one outside the bar is not drawn on the bar
            // itself.
            const QRect box = bar->actionGeometry(action);
            if (box.isEmpty() || !bar->rect().contains(box))
                Problem(bar, QStringLiteral("\"%1\" is hidden behind the extension button")
                                 .arg(Plain(action->text())));
            else
                NeedContrast(bar, action->text(), box);
        }
    }

    void CheckLabel(QLabel* label) {
        const QString text = label->text();
        // Rich text is skipped: its drawn layout does not follow the plain font metrics used here.
        if (text.isEmpty() || Qt::mightBeRichText(text))
            return;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        if (label->wordWrap()) {
            // A wrapped label needs the height its text takes at its current width.
            if (label->height() < label->heightForWidth(label->width()))
                Problem(label, QStringLiteral("\"%1\" wraps to %2 px, has %3")
                                   .arg(text)
                                   .arg(label->heightForWidth(label->width()))
                                   .arg(label->height()));
        } else {
            NeedRoom(label, text, room);
        }
        // Elided although the whole text would fit.
        const QString whole = label->toolTip();
        // A text ending in the ellipsis character, with the full text in the tooltip, is reported
        // if that full text would fit the room.
        if (text.endsWith(QChar(0x2026)) && !whole.isEmpty() &&
            label->fontMetrics().horizontalAdvance(whole) <= room.width())
            Problem(label, QStringLiteral("\"%1\" is shortened though it fits").arg(whole));
        const int alignment = label->wordWrap() ? int(label->alignment()) | Qt::TextWordWrap
                                                : int(label->alignment());
        // A wrapped label samples its whole room; otherwise only the rectangle its aligned text
        // takes.
        NeedContrast(label, text,
                     label->wordWrap() ? room : TextArea(label, room, alignment, text));
    }

    void CheckButton(QAbstractButton* button) {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        QRect room;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = text;
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            // An icon takes its width plus 4 pixels from the left of the text room.
            if (!push->icon().isNull())
                room.adjust(push->iconSize().width() + 4, 0, 0, 0);
        } else if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            const auto element = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
                                                                  : QStyle::SE_RadioButtonContents;
            room = button->style()->subElementRect(element, &option, button);
        } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
            // Tool buttons: 2 pixels inside the edge; text under the icon loses the icon's height
            // at the top, and icon-only buttons show no text to test.
            room = tool->rect().adjusted(2, 2, -2, -2);
            if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                room.setTop(room.top() + tool->iconSize().height());
            else if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
        } else {
            room = button->rect();
        }
        NeedRoom(button, text, room);
        // Check box and radio button texts sit left of centre beside the mark; other button texts
        // are centred.
        const bool besideMark =
            qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        NeedContrast(button, text,
                     TextArea(button, room,
                              besideMark ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter,
                              text));
    }

    void CheckGroup(QGroupBox* group) {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        // The title's rectangle, clipped to the group for both tests.
        const QRect room = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, group);
        NeedRoom(group, group->title(), room.intersected(group->rect()));
        NeedContrast(group, group->title(), room.intersected(group->rect()));
    }

    void CheckSpinBox(QAbstractSpinBox* spin) {
        // Dates and times: the field is as wide as its longest value needs.
        if (spin->width() < spin->sizeHint().width() ||
            spin->height() < spin->minimumSizeHint().height())
            Problem(spin, QStringLiteral("\"%1\" field is %2x%3, needs %4x%5")
                              .arg(spin->text())
                              .arg(spin->width())
                              .arg(spin->height())
                              .arg(spin->sizeHint().width())
                              .arg(spin->minimumSizeHint().height()));
    }

    void CheckCombo(QComboBox* combo) {
        if (combo->isEditable())
            return; // the user types there; a long name scrolls as in any field
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // Forced off so the style lays out the non-editable field.
        option.editable = false;
        const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, combo);
        int widest = 0;
        QString longest;
        // The first of equally wide items is the one named.
        for (int i = 0; i < combo->count(); ++i) {
            const int width = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (width > widest) {
                widest = width;
                longest = combo->itemText(i);
            }
        }
        if (widest > room.width())
            Problem(combo, QStringLiteral("choice \"%1\" needs %2, has %3")
                               .arg(longest)
                               .arg(widest)
                               .arg(room.width()));
        // Contrast is read from the current text only.
        NeedContrast(combo, combo->currentText(), room);
    }

    void CheckLineEdit(QLineEdit* edit) {
        // Only read-only fields with text are tested.
        if (!edit->isReadOnly() || edit->text().isEmpty())
            return; // what the user types may scroll; a result shown must fit
        // 2 pixels in from each side for the room; contrast is read a further pixel inside to miss
        // the frame.
        const QRect room = edit->contentsRect().adjusted(2, 0, -2, 0);
        NeedRoom(edit, edit->text(), room);
        NeedContrast(edit, edit->text(), room.adjusted(1, 1, -1, -1));
    }

    void CheckHeader(QHeaderView* header) {
        // Vertical headers are not tested.
        if (header->orientation() != Qt::Horizontal)
            return;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            const int position = header->sectionViewportPosition(i);
            // Sections whose start lies outside the viewport are skipped.
            if (position < 0 || position >= header->viewport()->width())
                continue; // scrolled out of view
            const QRect room(position, 0, header->sectionSize(i), header->height());
            // A stretched last section takes its width from the stretch, so only it is exempt from
            // the width test.
            const bool lastStretches = header->stretchLastSection() && i == header->count() - 1;
            if (!lastStretches && header->sectionSize(i) < header->sectionSizeHint(i))
                Problem(header, QStringLiteral("column \"%1\" is %2 wide, needs %3")
                                    .arg(text)
                                    .arg(header->sectionSize(i))
                                    .arg(header->sectionSizeHint(i)));
            // Moved from viewport to header coordinates and inset 3 pixels to stay off section
            // borders.
            NeedContrast(header, text,
                         QRect(header->viewport()->mapTo(header, room.topLeft()), room.size())
                             .adjusted(3, 3, -3, -3));
        }
    }

    void CheckItemView(QAbstractItemView* view) {
        const QAbstractItemModel* model = view->model();
        if (!model || model->rowCount(view->rootIndex()) == 0)
            return;
        const auto* header = view->findChild<QHeaderView*>();
        // Column widths are judged only for tables: a horizontal header and more than one column,
        // with the last column exempt.
        const bool table = header && header->orientation() == Qt::Horizontal &&
                           model->columnCount(view->rootIndex()) > 1;
        // A row that is not selected: the selection's colours are the desktop's own in the
        // system look, and are checked where a theme of ours sets them.
        int row = 0;
        // Without a style sheet, selected rows are skipped; the loop stops at the last row, so
        // with rows 0 and 1 of three selected it tests row 2, and with all selected, row 2 too.
        const bool themed = !qApp->styleSheet().isEmpty();
        while (!themed && row + 1 < model->rowCount(view->rootIndex()) && view->selectionModel() &&
               view->selectionModel()->isRowSelected(row, view->rootIndex()))
            ++row;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex first = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(first);
            if (!cell.isValid() || !view->viewport()->rect().intersects(cell))
                continue;
            const QString text = first.data().toString();
            const bool last = column == model->columnCount(view->rootIndex()) - 1;
            if (table && !last && view->sizeHintForColumn(column) > cell.width())
                Problem(view, QStringLiteral("column %1 (\"%2\") is %3 wide, needs %4")
                                  .arg(column)
                                  .arg(text)
                                  .arg(cell.width())
                                  .arg(view->sizeHintForColumn(column)));
            // Cell moved to view coordinates, inset 3 pixels across and 1 down, and clipped to the
            // view.
            const QRect inView(view->viewport()->mapTo(view, cell.topLeft()), cell.size());
            NeedContrast(view, text, inView.adjusted(3, 1, -3, -1).intersected(view->rect()));
        }
    }

    void CheckTabs(QTabBar* tabs) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            // 4 pixels in from each side for room, 6 across and 4 down for contrast.
            NeedRoom(tabs, tabs->tabText(i), tab.adjusted(4, 0, -4, 0));
            NeedContrast(tabs, tabs->tabText(i), tab.adjusted(6, 4, -6, -4));
        }
    }

    QWidget* window_;
    QImage image_;
    QStringList problems_;
};

} // namespace

double ContrastRatio(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Ranges from 1 for equal colours to 21 for black on white: 1.05 / 0.05.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double TextContrast(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    if (counts.isEmpty())
        return 21.0;
    // The commonest colour is taken as background; on a tie the first in hash order wins.
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    // The best ratio between background and any other colour present; a single-colour area gives
    // 1.0.
    double best = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        best = std::max(best, ContrastRatio(background, it.key()));
    return best;
}

QStringList LegibilityProblems(QWidget* window) {
    // Constructing the Checker grabs the window, so the window must be laid out and shown first.
    return Checker(window).Run();
}

QStringList MenuProblems(QMenu* menu) {
    QStringList problems;
    // An untitled menu is named "pop-up menu" in the messages.
    const QString name = menu->title().isEmpty() ? QStringLiteral("pop-up menu") : menu->title();
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect item = menu->actionGeometry(action);
        // What the menu shows: the pop-up menu names some commands its own way.
        const auto* commands = qobject_cast<const CommandMenu*>(menu);
        // A CommandMenu's own caption is measured instead of the action's text.
        const QString text = commands ? commands->Caption(action) : action->text();
        // The item is reported when narrower than its text without accelerator marks.
        if (item.width() < menu->fontMetrics().horizontalAdvance(Plain(text)))
            problems += QStringLiteral("menu %1: \"%2\" is cut").arg(name, Plain(text));
        // The highlight's colours are the desktop's own in the system look; a theme of
        // ours sets them and answers for them.
        const bool themed = !qApp->styleSheet().isEmpty();
        // Without a style sheet both passes test the item unhighlighted; with one, the second pass
        // tests it highlighted.
        for (bool highlighted : {false, themed}) {
            menu->setActiveAction(highlighted ? action : nullptr);
            const QImage image = menu->grab().toImage();
            // The text sits right of the check/icon column; skip the edges.
            const QRect textArea = item.adjusted(item.height() + 8, 3, -8, -3);
            const double ratio = TextContrast(image, textArea);
            // Disabled actions are not judged for contrast.
            if (action->isEnabled() && ratio < kMinimumContrast)
                problems += QStringLiteral("menu %1: \"%2\"%3 has contrast %4:1")
                                .arg(name, Plain(text),
                                     highlighted ? QStringLiteral(" highlighted") : QString())
                                .arg(ratio, 0, 'f', 2);
        }
        // The highlight is cleared so the checked-state grabs compare plain items.
        menu->setActiveAction(nullptr);
        if (action->isCheckable()) {
            // The state must show: the item looks different checked and unchecked.
            const bool was = action->isChecked();
            // The left part of the item, as wide as the item's height plus 8, where the mark is
            // drawn.
            const QRect mark(item.left(), item.top(), item.height() + 8, item.height());
            const QImage before = menu->grab().toImage().copy(mark);
            // setChecked emits toggled, so anything connected to the action runs on both flips
            // before the state is restored.
            action->setChecked(!was);
            const QImage after = menu->grab().toImage().copy(mark);
            action->setChecked(was);
            if (before == after)
                problems += QStringLiteral("menu %1: \"%2\" does not show whether it is checked")
                                .arg(name, Plain(text));
        }
    }
    return problems;
}
