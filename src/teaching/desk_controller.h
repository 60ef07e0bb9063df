#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "model/fault_kind.h"
#include "teaching/desk_session.h"

namespace torvane {

// Who asked for an action: the trainee on the desk, or the program on their behalf (a scenario's
// "Dalej", the return to the basic state before a task or a replayed step).
enum class ActionOrigin : std::uint8_t { User, Program };

// What every observer of the desk hears once an action has finished: its record (as the history keeps
// it) and who asked for it.
struct FinishedAction {
    const ActionRecord& record;
    ActionOrigin origin;
};

// The one way anything changes the desk. Windows, the exercise, the scenario player and the spoken
// summaries ask it; it runs one request at a time: a request made while another runs (from inside a
// notification, say) waits until that one and its notifications are over, so that no change ever runs
// inside another.
//
// A fault can be armed hidden: the selector's row is chosen without any recorded action, and until it
// is revealed "St. neutralny" keeps it chosen, while the selector and "Kasuj usterki" are refused.
class DeskController {
public:
    using ActionListener = std::function<void(const FinishedAction&)>;
    using HiddenListener = std::function<void(bool hidden)>;

    // The window is complete: the desk takes its start-up state. Not an action.
    void start();

    // Performs a user action. Refused (nothing happens, nothing is recorded) for the keys that are
    // never enabled, and for the fault selector and "Kasuj usterki" while a fault is hidden.
    void perform(UserAction action, ActionOrigin origin = ActionOrigin::User);
    [[nodiscard]] bool accepts(UserAction action) const;

    // "St. neutralny", then every toggle key still down lifted: the block in its basic state and every
    // key up. Each is an action the program performs.
    void returnToBasicState();

    // The desk exactly as the program started it: "St. neutralny", performed by the program, which also
    // puts back what the basic state leaves as it was (toggle keys, hints, the train arrow). A hidden
    // fault stays chosen and hidden.
    void reset();

    // Chooses the fault's row unseen and unrecorded and hides it until revealFault().
    void hideFault(FaultKind fault);
    // Ends the hiding; the fault stays chosen.
    void revealFault();
    [[nodiscard]] bool faultHidden() const { return hidden_.has_value(); }

    // True while a request and its notifications run.
    [[nodiscard]] bool busy() const { return busy_; }

    void onAction(ActionListener listener) { actionListeners_.push_back(std::move(listener)); }
    void onFaultHiddenChanged(HiddenListener listener) { hiddenListeners_.push_back(std::move(listener)); }

    [[nodiscard]] const DeskSession& session() const { return session_; }
    [[nodiscard]] const Simulator& simulator() const { return session_.simulator(); }
    [[nodiscard]] const History& history() const { return session_.history(); }

private:
    void run(std::function<void()> request);
    void performNow(UserAction action, ActionOrigin origin);
    void finish(const ActionRecord& record, ActionOrigin origin);
    void setHidden(std::optional<FaultKind> fault);

    DeskSession session_;
    std::optional<FaultKind> hidden_;
    bool busy_ = false;
    std::deque<std::function<void()>> waiting_;
    std::vector<ActionListener> actionListeners_;
    std::vector<HiddenListener> hiddenListeners_;
};

}  // namespace torvane
