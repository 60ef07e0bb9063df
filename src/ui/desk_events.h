#pragma once

#include <QObject>

#include "teaching/desk_controller.h"

// The desk controller's notifications as Qt signals, for the windows that follow the desk. Every
// connection is direct: a slot runs while the controller is still busy, so a change it asks for waits
// until the notification is over.
class DeskEvents : public QObject {
    Q_OBJECT

public:
    DeskEvents(torvane::DeskController& controller, QObject* parent);

signals:
    // An action has finished; `record` is the newest of the history.
    void actionFinished(const torvane::ActionRecord& record, torvane::ActionOrigin origin);
    void faultHiddenChanged(bool hidden);
};
