#include "actions/simulator.h"

#include "panel/panel_operations.h"

namespace torvane {

void Simulator::mark(Indicator indicator, std::int32_t fault) {
    markFault(panel_, indicator, model_.activeFault, fault);
}

void Simulator::setLamp(Lamp lamp, bool on) { panel_.lamp(lamp).Value = on; }

void Simulator::refreshLampsThenIndicators() {
    pulBoth(panel_, model_);
    sprawdzBoth(panel_, model_);
}

void Simulator::refreshIndicatorsThenLamps() {
    sprawdzBoth(panel_, model_);
    pulBoth(panel_, model_);
}

void Simulator::clickToggle(ToggleKey key) {
    panel_.down(key) = !panel_.down(key);
    switch (key) {
        case ToggleKey::sema: semaClick(); break;
        case ToggleKey::semc: semcClick(); break;
        case ToggleKey::eonc: eoncClick(); break;
    }
}

}  // namespace torvane
