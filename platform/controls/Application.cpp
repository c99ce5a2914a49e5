#include "platform/controls/Application.h"

#include "platform/controls/Appearance.h"

#include <QProcess>
#include <QSettings>
#include <QThreadPool>

namespace {

int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
           QMessageBox::StandardButton defaultButton,
           QMessageBox::StandardButton other = QMessageBox::NoButton)
{
    QMessageBox box(icon, caption, text, defaultButton | other, parent);
    box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

TApplication::TApplication(int& argc, char** argv, const QString& title) : QApplication(argc, argv)
{
    setApplicationName(title);
    setAttribute(Qt::AA_DontUseNativeDialogs);
    setQuitOnLastWindowClosed(false);
    // Nothing is kept between runs, not even the colour dialog's custom colours.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QProcess::nullDevice());
    // Qt paints with this pool, and waits for ever for a thread that the system refuses. So it keeps the one
    // that it gets at the start, and asks for no other.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    UseFixedLook();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(activeWindow(), error.what());
        return true;
    }
}

void ShowMessage(QWidget* parent, const QString& text)
{
    RunBox(parent, QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
}

void ShowException(QWidget* parent, const QString& text)
{
    RunBox(parent, QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
}

bool Ask(QWidget* parent, const QString& caption, const QString& text, QMessageBox::StandardButton yes,
         QMessageBox::StandardButton no)
{
    return RunBox(parent, QMessageBox::NoIcon, caption, text, yes, no) == yes;
}
