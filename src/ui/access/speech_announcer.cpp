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
    beforeLast_ = seen_;
    seen_ = now();
    summaryStale_ = true;
    if (heard()) {
        say(lastSummary());
    }
    spokeSummary_ = true;
}

const QString& SpeechAnnouncer::lastSummary() const {
    if (summaryStale_) {
        summaryStale_ = false;
        lastSummary_ = QString::fromStdString(torvane::changeSummary(beforeLast_, seen_));
    }
    return lastSummary_;
}

void SpeechAnnouncer::repeatLastSummary() {
    say(lastSummary().isEmpty() ? QString::fromStdString(torvane::changeSummary(seen_, seen_)) : lastSummary());
}

bool SpeechAnnouncer::heard() const { return QAccessible::isActive() || alwaysShow_; }

void SpeechAnnouncer::sayWholeState() { say(QString::fromStdString(torvane::wholeState(now()))); }

void SpeechAnnouncer::say(const QString& text) {
    lastSpoken_ = text;
    spokeSummary_ = false;
    if (!heard()) {
        return;
    }
    // Only the showing is heard: hide, rename, show, and hide again once the event has gone out.
    speck_->hide();
    speck_->setAccessibleName(text);
    speck_->show();
    QTimer::singleShot(0, speck_, &QWidget::hide);
}
