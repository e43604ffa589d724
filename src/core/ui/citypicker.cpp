#include "citypicker.h"

#include "citymatch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSortFilterProxyModel>

namespace {

// The rows of a box's model that match the typed text.
class CityFilterModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetTyped(const QString& typed) {
        query_ = CityQuery(typed);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        return CityMatches(index.data().toString(), index.data(kCityZoneRole).toString(), query_);
    }

private:
    CityQuery query_{QString()};
};

} // namespace

QHash<QString, QString> ZonesByName(const std::vector<TCityItem>& cities) {
    QHash<QString, QString> zones;
    zones.reserve(static_cast<qsizetype>(cities.size()));
    for (const TCityItem& city : cities)
        zones.insert(city.name, city.zone);
    return zones;
}

void SetCityZones(QListWidget* list, const QHash<QString, QString>& zones) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        item->setData(kCityZoneRole, zones.value(item->text()));
    }
}

void SetCityZones(QComboBox* box, const QHash<QString, QString>& zones,
                  QString (*fullName)(const QString& rowText)) {
    for (int row = 0; row < box->count(); ++row) {
        const QString text = box->itemText(row);
        box->setItemData(row, zones.value(fullName ? fullName(text) : text), kCityZoneRole);
    }
}

namespace {

int FirstShownRow(const QListWidget* list) {
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            return row;
    }
    return -1;
}

// Return in a filter box goes to the list, not to the dialog's default button: the user
// is still choosing a city, and a dialog must not add or apply on a half-typed name.
class FilterBoxReturn : public QObject {
public:
    FilterBoxReturn(QLineEdit* box, QListWidget* list) : QObject(box), list_(list) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (!list_->currentItem() || list_->currentItem()->isHidden()) {
            // A list that picks several keeps the cities the user has selected.
            const int first = FirstShownRow(list_);
            if (first >= 0)
                list_->setCurrentRow(first,
                                     list_->selectionMode() == QAbstractItemView::SingleSelection
                                         ? QItemSelectionModel::ClearAndSelect
                                         : QItemSelectionModel::NoUpdate);
        }
        list_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

private:
    QListWidget* list_;
};

} // namespace

void FilterCityRows(QListWidget* list, const QString& typed) {
    const CityQuery query(typed);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const bool shown = CityMatches(item->text(), item->data(kCityZoneRole).toString(), query);
        item->setHidden(!shown);
        if (!shown)
            item->setSelected(false);
    }
    // A current row out of sight would still be what "Add" acts on. A list that picks one
    // city moves to the first one shown; one that picks several has none current.
    const QListWidgetItem* current = list->currentItem();
    if (current && current->isHidden()) {
        const int first = FirstShownRow(list);
        if (list->selectionMode() == QAbstractItemView::SingleSelection && first >= 0)
            list->setCurrentRow(first);
        else
            list->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
    }
}

QLineEdit* MakeCityFilterBox(QListWidget* list, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setPlaceholderText(QObject::tr("Type to find a city or country"));
    box->setClearButtonEnabled(true);
    QObject::connect(box, &QLineEdit::textChanged, list,
                     [list](const QString& text) { FilterCityRows(list, text); });
    new FilterBoxReturn(box, list);
    return box;
}

void AttachCitySearch(QComboBox* box) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    auto* matching = new CityFilterModel(box);
    matching->setSourceModel(box->model());
    auto* completer = new QCompleter(matching, box);
    // The model does the matching; the completer only shows what it lets through.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, completer,
                     [matching, completer](const QString& text) {
                         matching->SetTyped(text);
                         if (matching->rowCount() > 0)
                             completer->complete();
                         else
                             completer->popup()->hide();
                     });
}

std::vector<int> MatchingRows(const QComboBox* box, const QString& typed) {
    const CityQuery query(typed);
    std::vector<int> rows;
    for (int row = 0; row < box->count(); ++row) {
        if (CityMatches(box->itemText(row), box->itemData(row, kCityZoneRole).toString(), query))
            rows.push_back(row);
    }
    return rows;
}
