#pragma once

#include <cstdint>
#include <random>

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

class QTimer;
class QWidget;
class Program;

// Plays random user events against the program's windows: clicks anywhere (left, right and
// double), hovering, the desk keys, the rows of "rg", the menus and the pop-up menu, the help window
// and the About box, the teaching aids of "NAUKA", the keyboard, and resizing, minimising and restoring. The same seed
// plays the same events.
class MonkeyDriver : public QObject {
    Q_OBJECT

public:
    MonkeyDriver(Program& program, std::uint64_t seed);
    ~MonkeyDriver() override;

    // Plays one event and says what it was, precisely enough to play it again by hand.
    QString step();

    // A rule that held for that event alone, or an empty string (e.g. "OK" hides the About box).
    const QString& eventBroke() const { return eventBroke_; }

private:
    int below(int n);
    QPoint pointIn(const QWidget* widget);

    QString clickDeskKey(bool enabled);
    QString clickFaultRow();
    QString clickAnywhere(int kind);
    QString menu();
    QString menuBar();
    QString keyboard();
    QString helpWindow();
    QString aboutBox();
    QString activate();
    // "NAUKA": the log, the change marks and the relay chart, opened, used, saved-as and cancelled, closed.
    QString teaching();
    QString mainWindow();
    // The exercise mode: its menu items, bars and dialogs (monkey_exercise.cpp).
    void prepareExerciseFiles();
    QString exerciseWindows();
    QString answerExerciseDialogs();
    // Handles the pop-up menu an event left open: chooses an item, closes it or leaves it open.
    QString popup(QWidget* open);
    void settle();
    // Closes or answers a pop-up menu that runs its own event loop, so that the event behind it returns.
    void unblock();

    Program& program_;
    std::mt19937_64 random_;
    QString eventBroke_;
    QString helpText_;
    QTimer* unblocker_;
    QTemporaryDir files_;  // the scenario files the monkey opens and the summaries it saves
    int saveAsks_ = 0;     // how often a save asked the monkey's chooser in place of a dialog
};
