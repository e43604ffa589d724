#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

// One desktop clock: its record as the clock file keeps it, and the window showing it.
template <class Info, class Window> struct ClockEntry : Info {
    explicit ClockEntry(const Info& info) : Info(info) {}
    std::unique_ptr<Window> frmsrc;
};

// The desktop clocks of one kind, in file order. The list is the one owner of each
// entry and of its window. The entry follows what the user changes in the window; a
// window asks to be removed and the list takes it out. Window is a DesktopClockWindow
// showing an Info.
template <class Info, class Window> class ClockList {
public:
    using Entry = ClockEntry<Info, Window>;

    ClockList() = default;
    ClockList(const ClockList&) = delete;
    ClockList& operator=(const ClockList&) = delete;

    // Appends the clock; the window, already configured with it, becomes the list's.
    Entry& Add(const Info& info, std::unique_ptr<Window> window) {
        Window* shown = window.get();
        auto& entry = *entries_.emplace_back(std::make_unique<Entry>(info));
        entry.frmsrc = std::move(window);
        shown->setAttribute(Qt::WA_DeleteOnClose, false); // the list frees it
        QObject::connect(shown, &Window::Changed, shown, [this, shown] { Update(shown); });
        QObject::connect(shown, &Window::RemoveRequested, shown, [this, shown] { Remove(shown); });
        return entry;
    }

    // Takes the window's clock out. The window goes once control is back in the event
    // loop: it may be in the middle of handling its own menu.
    void Remove(const Window* window) {
        const auto found = Find(window);
        if (found == entries_.end())
            return;
        (*found)->frmsrc.release()->deleteLater();
        entries_.erase(found);
    }

    bool HasCity(const QString& cityname) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& entry) { return entry->cityname == cityname; });
    }
    // The records in list order, for the clock file.
    QList<Info*> Records() const {
        QList<Info*> records;
        for (const auto& entry : entries_)
            records.append(entry.get());
        return records;
    }

    qsizetype size() const { return qsizetype(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    const std::unique_ptr<Entry>& operator[](qsizetype i) const { return entries_[std::size_t(i)]; }
    const std::unique_ptr<Entry>& first() const { return entries_.front(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    using Entries = std::vector<std::unique_ptr<Entry>>;

    typename Entries::iterator Find(const Window* window) {
        // By the window, never by city name: a file may hold the same city twice.
        return std::find_if(entries_.begin(), entries_.end(),
                            [window](const auto& entry) { return entry->frmsrc.get() == window; });
    }
    // What the window changes, but not the position: that is saved as the window
    // stands when the file is written.
    void Update(const Window* window) {
        const auto found = Find(window);
        if (found == entries_.end())
            return;
        Entry& entry = **found;
        const int x = entry.x;
        const int y = entry.y;
        static_cast<Info&>(entry) = window->Settings();
        entry.x = x;
        entry.y = y;
    }

    Entries entries_;
};
