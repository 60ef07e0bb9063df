#pragma once

#include <QBasicTimer>
#include <QLabel>

class QBoxLayout;

// A short line that says an action worked ("Zapisano wykres w pliku „wykres.png”."), shown beside the
// window's buttons for a few seconds. A screen reader speaks it as it appears, whatever has the focus:
// its accessible role is a notification, which Orca presents when one becomes shown.
class Notice : public QLabel {
    Q_OBJECT

public:
    explicit Notice(QWidget* parent);

    // Shows the text (again, if it is already shown, so that it is heard again).
    void say(const QString& text);

    static constexpr int shownMilliseconds = 8000;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer_;
};

// A notice in a row of buttons, where the stretch that pushes them right begins (else first).
Notice* addNotice(QBoxLayout& buttonRow, QWidget* parent);
