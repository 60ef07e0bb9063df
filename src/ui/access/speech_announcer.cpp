#include "ui/access/speech_announcer.h"

#include <QAccessible>
#include <QTimer>

#include "ui/desk_events.h"
#include "ui/tform1.h"

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

SpeechAnnouncer::SpeechAnnouncer(TForm1& window)
    : QObject(&window), window_(window), speck_(new Announcement(&window)), seen_(now()) {
    connect(&window.deskEvents(), &DeskEvents::actionFinished, this, &SpeechAnnouncer::actionDone);
    // Hiding or revealing the fault is no action: the next summary starts from the desk as now shown,
    // rather than telling the selector's row or the outline as a change.
    connect(&window.deskEvents(), &DeskEvents::faultHiddenChanged, this, [this] { seen_ = now(); });
}

torvane::DeskSnapshot SpeechAnnouncer::now() const {
    torvane::DeskSnapshot desk{window_.simulator().model(), window_.simulator().panel()};
    if (window_.faultHidden()) {
        // During an exercise task the trainee hears what the screen shows: no outline, no chosen row.
        for (torvane::IndicatorState& indicator : desk.panel.indicators) {
            indicator.outline(false);
        }
        desk.panel.rgRow = -1;
    }
    return desk;
}

void SpeechAnnouncer::actionDone() {
    const torvane::DeskSnapshot after = now();
    lastSummary_ = QString::fromStdString(torvane::changeSummary(seen_, after));
    seen_ = after;
    say(lastSummary_);
}

void SpeechAnnouncer::repeatLastSummary() {
    say(lastSummary_.isEmpty() ? QString::fromStdString(torvane::changeSummary(seen_, seen_)) : lastSummary_);
}

void SpeechAnnouncer::sayWholeState() { say(QString::fromStdString(torvane::wholeState(now()))); }

void SpeechAnnouncer::say(const QString& text) {
    lastSpoken_ = text;
    if (!QAccessible::isActive() && !alwaysShow_) {
        return;
    }
    // Only the showing is heard: hide, rename, show, and hide again once the event has gone out.
    speck_->hide();
    speck_->setAccessibleName(text);
    speck_->show();
    QTimer::singleShot(0, speck_, &QWidget::hide);
}
