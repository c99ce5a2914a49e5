#pragma once

#include <QApplication>
#include <QMessageBox>

// The application object: it fixes the look of all windows, and shows an exception that leaves a handler
// in an error box, after which the program goes on. GUI thread only, like the boxes below.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv, const QString& title);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Modal boxes. They show their text as it stands, never as markup.
void ShowMessage(QWidget* parent, const QString& text);
void ShowException(QWidget* parent, const QString& text);
// True if the answer is `yes`.
bool Ask(QWidget* parent, const QString& caption, const QString& text, QMessageBox::StandardButton yes,
         QMessageBox::StandardButton no);
