#pragma once

// The options model and its hot key bindings, as the main window holds them, over a
// desktop's hot keys kept in memory.
#include "hotkeybindings.h"
#include "hotkeyservice.h"
#include "optionsmodel.h"

#include <set>

// Global hot keys without a desktop: a code another program holds, or one already
// registered, is refused.
class FakeHotKeys final : public HotKeyService {
public:
    std::set<int> taken;
    std::set<int> registered;

    bool Register(int code) override {
        if (taken.count(code) || registered.count(code))
            return false;
        registered.insert(code);
        return true;
    }
    void Unregister(int code) override { registered.erase(code); }
    QString Unavailable() const override { return {}; }
    void Press(int code) { emit HotKeyPressed(code); }
};

struct OptionsFixture {
    OptionsModel model;
    FakeHotKeys* keys = new FakeHotKeys; // owned by the bindings
    HotKeyBindings bindings{model, std::unique_ptr<HotKeyService>(keys)};
    int loads = 0;

    OptionsFixture() {
        QObject::connect(&model, &OptionsModel::Loaded, [this] { ++loads; });
    }
};
