#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include "access/spoken_desk.h"

class TForm1;

// An empty, transparent speck that a screen reader hears when it is shown: its accessible role is a
// notification, and Orca 43 presents a notification that becomes shown whatever has the focus. It
// paints nothing and takes no clicks, so the window looks the same while it shows.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);
};

// Says, through the announcement, what each action of the main window changed, and on request the
// last of those summaries again or the whole desk. Nothing is shown while no assistive tool listens.
class SpeechAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit SpeechAnnouncer(TForm1& window);

    // The last action's summary, "" before the first action. Written out when asked for or heard: with no
    // assistive tool listening an action costs a copy of the desk, not a sentence.
    [[nodiscard]] const QString& lastSummary() const;
    // What was last announced: a summary, a repeat or the whole desk.
    [[nodiscard]] const QString& lastSpoken() const { return spokeSummary_ ? lastSummary() : lastSpoken_; }

    void repeatLastSummary();
    void sayWholeState();
    // Says a text of the program's own (an exercise's task or verdict).
    void announce(const QString& text) { say(text); }

    // Test access: show the announcement even where no assistive tool listens (the offscreen platform
    // has none).
    void showAnnouncementsForTest() { alwaysShow_ = true; }

private:
    void actionDone();
    void say(const QString& text);
    [[nodiscard]] torvane::DeskSnapshot now() const;

    TForm1& window_;
    Announcement* speck_;
    [[nodiscard]] bool heard() const;

    torvane::DeskSnapshot seen_;
    torvane::DeskSnapshot beforeLast_;  // the desk before the last action
    mutable QString lastSummary_;
    mutable bool summaryStale_ = false;
    bool spokeSummary_ = false;  // the last thing announced is the last action's summary
    QString lastSpoken_;
    bool alwaysShow_ = false;
};
