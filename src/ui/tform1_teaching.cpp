// The menu "NAUKA": the teaching aids beside the desk. Each aid adds its items here; its window is
// created the first time it is opened, so that start-up stays as quick as before.
#include <QMenu>
#include <QMenuBar>

#include "ui/tform1.h"

void TForm1::buildTeachingMenu() {
    teachingMenu_ = menuBar()->addMenu(QStringLiteral("NAUKA"));
    teachingMenu_->setObjectName(QStringLiteral("Nauka1"));
    teachingMenu_->menuAction()->setObjectName(QStringLiteral("Nauka1Action"));
    // Menus are windows of their own and would not inherit the desk's font.
    teachingMenu_->setFont(font());
}
