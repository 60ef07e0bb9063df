#pragma once

#include <QWidget>

class BarPlacement;
class QLabel;
class QPushButton;

// The bar beside the desk while an exercise runs: which task of how many, "Zgłoś usterkę…" and
// "Przerwij ćwiczenie"; after the answer, the verdict, the explanation and the way on.
class ExerciseBar : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseBar(QWidget* desk);

    void showTask(int number, int count);
    void showReveal(const QString& verdict, const QString& explanation, bool lastTask);
    void setDiagramLinkShown(bool shown);

    // Shows the bar: under the desk the first time, where the user left it after that.
    void present();

    // While an exercise runs, closing the bar asks to end it instead (closeRequested) and the bar stays.
    void setCloseGuarded(bool guarded) { closeGuarded_ = guarded; }

signals:
    void closeRequested();
    void answerRequested();
    void abortRequested();
    void nextRequested();
    void diagramRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BarPlacement* placement_;
    QLabel* task_ = nullptr;
    QPushButton* answer_ = nullptr;
    QPushButton* abort_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* explanation_ = nullptr;
    QPushButton* diagram_ = nullptr;
    QPushButton* next_ = nullptr;
    bool diagramAvailable_ = false;
    bool closeGuarded_ = false;
};
