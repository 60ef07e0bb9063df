#include "teaching/desk_controller.h"

#include <array>

namespace torvane {

namespace {

// The keys whose widgets are disabled for the life of the window.
constexpr std::array deadKeys{UserAction::Button1, UserAction::Button3, UserAction::Button8, UserAction::SpeedButton3,
                              UserAction::SpeedButton4};

constexpr std::array toggleActions{std::pair{ToggleKey::sema, UserAction::sema},
                                   std::pair{ToggleKey::semc, UserAction::semc},
                                   std::pair{ToggleKey::eonc, UserAction::eonc}};

}  // namespace

void DeskController::start() {
    run([this] { session_.FormCreate(); });
}

bool DeskController::accepts(UserAction action) const {
    for (const UserAction dead : deadKeys) {
        if (action == dead) {
            return false;
        }
    }
    // The selector would choose another fault and "Kasuj usterki" would remove the hidden one.
    return !(faultHidden() && (faultRowOf(action) || action == UserAction::SpeedButton2));
}

void DeskController::perform(UserAction action, ActionOrigin origin) {
    run([this, action, origin] { performNow(action, origin); });
}

void DeskController::returnToBasicState() {
    run([this] {
        performNow(UserAction::Stneutralny1, ActionOrigin::Program);
        for (const auto& [key, action] : toggleActions) {
            if (session_.simulator().panel().down(key)) {
                performNow(action, ActionOrigin::Program);  // from the basic state, lifting a key moves no relay
            }
        }
    });
}

void DeskController::reset() {
    run([this] { finish(session_.restart(), ActionOrigin::Program); });
}

void DeskController::hideFault(FaultKind fault) {
    run([this, fault] {
        session_.chooseRowUnrecorded(faultRow(fault));
        setHidden(fault);
    });
}

void DeskController::revealFault() {
    run([this] { setHidden(std::nullopt); });
}

void DeskController::run(std::function<void()> request) {
    waiting_.push_back(std::move(request));
    if (busy_) {
        return;  // the running request's loop below takes it up once it is over
    }
    busy_ = true;
    struct Idle {
        DeskController& controller;
        ~Idle() {
            controller.busy_ = false;
            controller.waiting_.clear();  // a listener threw: what waited on it is dropped with it
        }
    } idle{*this};
    while (!waiting_.empty()) {
        std::function<void()> next = std::move(waiting_.front());
        waiting_.pop_front();
        next();
    }
}

void DeskController::performNow(UserAction action, ActionOrigin origin) {
    if (!accepts(action)) {
        return;
    }
    finish(session_.perform(action), origin);
}

void DeskController::finish(const ActionRecord& record, ActionOrigin origin) {
    if (hidden_ && session_.simulator().model().selectedFault != *hidden_) {
        // "St. neutralny" in a task starts it again with the same fault, still unseen.
        session_.chooseRowUnrecorded(faultRow(*hidden_));
    }
    const FinishedAction finished{record, origin};
    for (const ActionListener& listener : actionListeners_) {
        listener(finished);
    }
}

void DeskController::setHidden(std::optional<FaultKind> fault) {
    const bool changed = hidden_.has_value() != fault.has_value();
    hidden_ = fault;
    if (changed) {
        for (const HiddenListener& listener : hiddenListeners_) {
            listener(faultHidden());
        }
    }
}

}  // namespace torvane
