#pragma once

#include <QDialog>

class QPushButton;

// The About box: the program's title and version on a blue panel, and "OK". Created once,
// hidden; shown without being modal; "OK" (also Enter) and the close button hide it.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{386, 330};

    explicit TAboutBox(QWidget* parent = nullptr);

    // "O PROGRAMIE": shows the box (centred the first time), brings it to the front and returns.
    void showNonModal();

    void OKButtonClick();

    QPushButton* okButton() const { return okButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* okButton_ = nullptr;
    bool placed_ = false;
};
