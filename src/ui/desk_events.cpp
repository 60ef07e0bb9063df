#include "ui/desk_events.h"

#include <QPointer>

DeskEvents::DeskEvents(torvane::DeskController& controller, QObject* parent) : QObject(parent) {
    // The controller may outlive this object by a moment while its owner is taken down.
    QPointer<DeskEvents> self(this);
    controller.onAction([self](const torvane::FinishedAction& finished) {
        if (self) {
            emit self->actionFinished(finished.record, finished.origin);
        }
    });
    controller.onFaultHiddenChanged([self](bool hidden) {
        if (self) {
            emit self->faultHiddenChanged(hidden);
        }
    });
}
