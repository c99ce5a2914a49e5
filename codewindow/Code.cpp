/*
 * Runs the window that shows an algorithm's listing beside the current values of its variables.
 * ShowAlgorithm clears the window, hides the value labels, then takes the entry for its number
 * from Listings and shows the labels named there. LastAlgorithm and SwapShown let one button
 * switch between the algorithm and the exchange routine. ShowValue is static and touches just the
 * label it is given.
 */
#include "codewindow/Code.h"

#include "codewindow/Listings.h"
#include "platform/controls/Appearance.h"

#include <QFontDatabase>

namespace {

constexpr QPoint DesignedPlace(814, 122);
constexpr QColor ValueBackground(128, 255, 255);

// A value label's caption is named like it, with this in front.
constexpr QLatin1String CaptionPrefix("Label_");

void FitToText(QLabel* label)
{
    label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->height());
}

} // namespace

TCodeForm::TCodeForm()
{
    setupUi(this);
    StatusBar1->addWidget(StatusPanel, 1);
    PlaceOnScreen(this, DesignedPlace);
    ListFonts();

    QFont valueFont("Liberation Serif", -1, QFont::Bold);
    valueFont.setPixelSize(16);
    for (QLabel* label : CodeInside->findChildren<QLabel*>()) {
        // The font comes first, because FitToText measures with the label's own font.
        label->setFont(valueFont);
        FitToText(label);
        if (!label->objectName().startsWith(CaptionPrefix))
            SetBackground(label, ValueBackground);
    }
}

void TCodeForm::ListFonts()
{
    QStringList names{"Default"};
    // A family that is installed twice is listed once for each maker, as "Name [Maker]".
    for (const QString& family : QFontDatabase::families())
        names << family.section(" [", 0, 0);
    for (int item = 0; item < FontStyle->count(); ++item)
        names << FontStyle->itemText(item);
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);

    // Holds to the end of the function, so that emptying and refilling the list sends no change
    // signals.
    const QSignalBlocker noChangeEvent(FontStyle);
    FontStyle->clear();
    FontStyle->addItems(names);
}

void TCodeForm::ShowAlgorithm(int number)
{
    CodeView->clear();
    FontStyleChange();
    DisableAll();
    SwapShown = number == SwapListing;
    // The exchange routine is not remembered, so ShowSwapClick can go back: from 4 it shows 7, and
    // the next click shows 4 again.
    if (!SwapShown)
        LastAlgorithm = number;
    if (number < 0 || number > SwapListing)
        return;

    const TListing& listing = Listings()[number];
    for (const QString& variable : listing.Variables) {
        // The results are used without a test: each name in Variables needs two labels in the
        // form, such as a_j and Label_a_j.
        CodeInside->findChild<QLabel*>(CaptionPrefix + variable)->show();
        CodeInside->findChild<QLabel*>(variable)->show();
    }
    if (!listing.Title.isEmpty())
        StatusPanel->setText(listing.Title);
    CodeView->setPlainText(listing.Text);
}

void TCodeForm::ShowValue(QLabel* label, char value)
{
    label->setText(QChar::fromLatin1(value));
    FitToText(label);
}

void TCodeForm::DisableAll()
{
    for (QLabel* label : CodeInside->findChildren<QLabel*>())
        label->hide();
}

void TCodeForm::closeEvent(QCloseEvent*)
{
    emit CloseCodeForm();
}

void TCodeForm::ShowSwapClick()
{
    ShowAlgorithm(SwapShown ? LastAlgorithm : SwapListing);
}

void TCodeForm::ShowValuesClick()
{
    // isHidden tells whether the panel itself was hidden, even while the whole window is not on
    // screen.
    CodeInside->setVisible(CodeInside->isHidden());
}

void TCodeForm::FontStyleChange()
{
    const QString name = FontStyle->currentText();
    // Text that matches no listed family leaves the listing's font as it was.
    if (FontStyle->findText(name) < 0)
        return;
    QFont font = CodeView->font();
    font.setFamilies({name});
    CodeView->setFont(font);
}

void TCodeForm::ChangeFontSize(int step)
{
    QFont font = CodeView->font();
    font.setPointSize(font.pointSize() + step);
    CodeView->setFont(font);
}
