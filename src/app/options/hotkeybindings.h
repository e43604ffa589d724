#pragma once

#include "optionsmodel.h"

#include <QObject>

#include <memory>
#include <vector>

class HotKeyService;

// The global hot keys the options hold, grabbed from the desktop: whenever the model's
// hot keys are loaded or change, exactly those are registered. A press is passed on as
// the row it belongs to (0 main window, 1 calendar, 2 dial codes, 3 time finder,
// 4 all cities).
class HotKeyBindings : public QObject {
    Q_OBJECT
public:
    HotKeyBindings(const OptionsModel& options, std::unique_ptr<HotKeyService> service,
                   QObject* parent = nullptr);
    ~HotKeyBindings() override;

    // The code registered for each row now, 0 where none is.
    const std::array<int, kHotKeyRowCount>& Grabbed() const { return grabbed_; }
    // The rows whose stored key could not be registered (taken by another program, or a
    // desktop without global hot keys).
    std::vector<int> UngrabbedRows() const;
    // What to tell the user about a key that could not be registered.
    QString FailureText() const;
    HotKeyService& Service() { return *service_; }

signals:
    void CommandPressed(int row);

private:
    void Follow();

    const OptionsModel& options_;
    std::unique_ptr<HotKeyService> service_;
    std::array<int, kHotKeyRowCount> grabbed_{};
};
