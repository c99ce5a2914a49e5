#pragma once

#include "resources/ui_Splash.h"

#include <QTimer>

// One borderless window in two roles: the splash window at the start, and later the About box.
// GUI thread only.
class TSplashForm : public QDialog, public Ui::SplashForm {
    Q_OBJECT

public:
    TSplashForm();

    // Shows the splash window and starts its progress bar.
    void Init();
    // Returns when the user has closed the box, which stays in front of its owner.
    void ShowAbout(const QWidget& owner);

signals:
    // The progress bar is full: time to show the main window.
    void Finished();

private slots:
    void OkClick() { reject(); }

private:
    void Wait();
    void SetHeight(int height);

    QTimer Timer1{this};
};
