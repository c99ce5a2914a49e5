/*
 * Runs a short progress bar in a borderless window, then announces that it is full and hides. The
 * same window serves later as a modal box, with another height and the bar hidden.
 */
#include "mainwindow/Splash.h"

#include "platform/controls/Appearance.h"

#include <QWindow>

namespace {

// At 10 milliseconds a tick, the bar fills in about a fifth of a second.
constexpr int TickLimit = 20;
constexpr int SplashHeight = 205;
constexpr int AboutHeight = 345;

} // namespace

TSplashForm::TSplashForm() : QDialog(nullptr, Qt::FramelessWindowHint)
{
    setupUi(this);
    setWindowTitle(QApplication::applicationName());
    SetHeight(SplashHeight);
    ProgressBar1->setMaximum(TickLimit);
    Timer1.setObjectName("Timer1");
    Timer1.setInterval(std::chrono::milliseconds(10));
    Timer1.callOnTimeout(this, &TSplashForm::Wait);
}

void TSplashForm::Init()
{
    Timer1.start();
    show();
}

void TSplashForm::Wait()
{
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    if (ProgressBar1->value() < TickLimit)
        return;
    Timer1.stop();
    ProgressBar1->setValue(0);
    emit Finished();
    hide();
}

// The change of role is one-way: nothing here brings the progress bar or the splash height back.
void TSplashForm::ShowAbout(const QWidget& owner)
{
    SetHeight(AboutHeight);
    About->show();
    ProgressBar1->hide();
    create(); // until then there may be no window handle
    windowHandle()->setTransientParent(owner.windowHandle());
    exec();
}

void TSplashForm::SetHeight(int height)
{
    setFixedSize(width(), height);
    // Centred again after each change of height.
    CenterOnScreen(this);
}
