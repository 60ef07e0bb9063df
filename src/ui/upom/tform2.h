#pragma once

#include <QWidget>

class QPlainTextEdit;
class QWindow;

// The help window "Opis programu": the numbered points on how to use the simulator, in a
// read-only view that fills the window. Created once, hidden; shown without being modal, and
// hidden again as soon as another window of the program becomes active.
//
// A click on "POMOC" itself makes the main window active, and the window system reports that
// activation before or after the command runs, as it happens. Either way the command wins: a report
// that arrives while the click's button is still down waits for the release (after which the command
// has run or not), and one that arrives after the command finds the window system's focus back on
// this window (asked directly where it can be, on X11) and is ignored.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Outer size of the window, title bar and frame included.
    static constexpr QSize kOuterSize{467, 394};
    // The area inside the frame that size leaves: a 4-pixel sizing border on every side and a
    // 19-pixel title bar.
    static constexpr QSize kClientSize{467 - 2 * 4, 394 - 2 * 4 - 19};

    explicit TForm2(QWidget* parent = nullptr);

    // "POMOC": shows the window (centred the first time), brings it to the front and returns.
    void showNonModal();

    // Another window of the program became active: the help window closes, that is, hides.
    void FormDeactivate();

    QPlainTextEdit* richEdit() const { return richEdit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusWindowChanged(QWindow* now);
    // The click that made another window active has ended: hides the window unless "POMOC" ran
    // meanwhile or the window is active again.
    void settleDeactivation();
    // Watches the mouse buttons' releases while a decision waits for one.
    void watchReleases();
    [[nodiscard]] static bool isAnotherProgramWindow(const QWindow* window);

    QPlainTextEdit* richEdit_;
    bool placed_ = false;
    // Another window became active while a mouse button was down; decided on its release.
    bool deactivationPending_ = false;
    // "POMOC" ran while that decision waited.
    bool shownDuringClick_ = false;
    // Shown, and not yet made active by the window system: another window becoming active meanwhile is
    // the click that ran "POMOC", reported late, not the user leaving this window.
    bool awaitingActivation_ = false;
};
