#pragma once

#include "resources/ui_Code.h"

// The code window: the listing of an algorithm or of the exchange routine, and the live values of its
// variables. GUI thread only.
class TCodeForm : public QWidget, public Ui::CodeForm {
    Q_OBJECT

public:
    TCodeForm();

    // Any number but those of Listings leaves the window empty.
    void ShowAlgorithm(int number);
    static void ShowValue(QLabel* label, char value);

signals:
    // The user is closing the window, which only hides it.
    void CloseCodeForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void ShowSwapClick();
    void ShowValuesClick();
    void FontStyleChange();
    void ChangeFontSize(int step);

private:
    void ListFonts();
    void DisableAll();

    int LastAlgorithm = 0;
    bool SwapShown = false;
};
