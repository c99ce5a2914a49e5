// The Array box: the source of the elements, and the slider and the box that give their number.
#include "mainwindow/Main.h"

#include "platform/controls/Appearance.h"

int TMainForm::SmallestLength() const
{
    return std::max(MINArray, 1);
}

int TMainForm::LargestLength() const
{
    return CurrentMode() == VisualMode ? MAXVisual : MAXArray;
}

bool TMainForm::LengthAllowed(int length) const
{
    return length >= SmallestLength() && length <= LargestLength();
}

void TMainForm::ShowLengthAllowed(bool allowed)
{
    SetTextColor(ArrLen, allowed ? Qt::darkGreen : Qt::red);
}

void TMainForm::SetSliderMaximum(int maximum)
{
    ArrSizeBar->SetMax(maximum);
    VisualArrSizeBar->setMaximum(ArrSizeBar->maximum());
}

void TMainForm::MoveSliderTo(int length)
{
    // The configuration panel can allow lengths that the slider would clamp, and then write into the box.
    if (length >= ArrSizeBar->minimum() && length <= ArrSizeBar->maximum())
        ArrSizeBar->setValue(length);
}

void TMainForm::ChangeArrSizeEvent()
{
    ShowLengthAllowed(true);
    // Writing the same text again would move the cursor of someone who is typing it.
    if (const QString length = QString::number(ArrSizeBar->value()); ArrLen->text() != length)
        ArrLen->setText(length);
    VisualArrSizeBar->setValue(ArrSizeBar->value());
}

void TMainForm::VerifyArrLenEvent()
{
    const int length = ArrLen->text().toInt();
    ShowLengthAllowed(LengthAllowed(length));
    if (LengthAllowed(length))
        MoveSliderTo(length);
}

void TMainForm::GenRandomLEN()
{
    if (LargestLength() <= SmallestLength())
        return;
    const int length = std::uniform_int_distribution(SmallestLength(), LargestLength() - 1)(Random);
    if (!UsePrevious)
        ArraySize = length;
    ArrSizeBar->setValue(length);
}

void TMainForm::DisplayMaxArrayLen()
{
    SetSliderMaximum(LargestLength());
    ArrSizeBar->setValue(LargestLength());
}

void TMainForm::SetMAXVisualEvent()
{
    if (CurrentMode() != VisualMode)
        return;
    constexpr int ElementsPerThousandPixels = 185;
    MAXVisual = PaintBox->width() * ElementsPerThousandPixels / 1000;
    ShowArraySize->setText(QString::number(MAXVisual) + ')');
    SetSliderMaximum(MAXVisual);
}

void TMainForm::RandomStringClick()
{
    ShowSource(true);
}

void TMainForm::UserStringClick()
{
    DropReuse();
    ShowSource(false);
}

void TMainForm::ShowSource(bool random)
{
    StringAfter->clear();
    StringBefore->clear();
    EnableReset();
    ArrSizeBar->SetThumbVisible(random);
    ArrLen->setEnabled(random);
    OwnString->setEnabled(!random);
}
