#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/simulator.h"
#include "actions/user_action.h"
#include "model/block_model.h"
#include "model/fault_kind.h"

namespace torvane {

// One user action of a task as both runs took it: the desk with the hidden fault and the fault-free
// shadow beside it.
struct ComparedAction {
    UserAction action = UserAction::bwbl1;
    BlockModel withFault;
    BlockModel withoutFault;
};

// A second simulator that follows the desk action for action but never has a fault chosen, so that
// what the fault changed can be shown once the task is answered.
class ShadowRun {
public:
    // Starts from the desk as it stands after "St. neutralny", before the hidden fault is chosen.
    void start(const Simulator& desk);
    // A user action has run on the desk and left its block as `deskAfter`; the shadow runs the same action.
    // The rows of the fault selector never reach the shadow: it stays fault-free.
    void follow(UserAction action, const BlockModel& deskAfter);

    [[nodiscard]] const std::vector<ComparedAction>& actions() const { return actions_; }
    [[nodiscard]] const Simulator& shadow() const { return shadow_; }

private:
    Simulator shadow_;
    std::vector<ComparedAction> actions_;
};

// A relay that stood otherwise in the two runs.
struct RelayDifference {
    Station station = Station::A;
    std::string_view relay;  // "Nc", "ZP", ...
    bool withFault = false;
    bool withoutFault = false;
    friend bool operator==(const RelayDifference&, const RelayDifference&) = default;
};

// Every relay of both stations that differs between the two blocks, station A first, in storage order.
[[nodiscard]] std::vector<RelayDifference> relayDifferences(const BlockModel& withFault,
                                                            const BlockModel& withoutFault);

// What the task's fault did: the first action after which the runs differed and how, or that they never did.
struct Explanation {
    FaultKind fault = FaultKind::NoFault;
    std::size_t actionCount = 0;
    std::optional<std::size_t> firstDifference;  // index into the compared actions
    UserAction action = UserAction::bwbl1;       // the action at firstDifference
    std::vector<RelayDifference> relays;         // how the runs differed right after it
};

[[nodiscard]] Explanation explain(FaultKind fault, const ShadowRun& run);

// "przekaźnika Nc", "przekaźników Pwl i Lzs"; empty for no fault.
[[nodiscard]] std::string circuitWords(FaultKind fault);

// The explanation in Polish, as the trainee reads it after answering.
[[nodiscard]] std::string explanationText(const Explanation& explanation);

}  // namespace torvane
