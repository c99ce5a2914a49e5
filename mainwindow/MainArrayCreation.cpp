// Making the array for the next sort, or taking the previous one up again.
#include "mainwindow/Main.h"

#include "platform/controls/Appearance.h"
#include "platform/controls/Application.h"

#include <cstring>

namespace {

// The elements are left for the caller to fill in.
TSortArray AllocateArray(std::size_t length)
{
    // One byte more than the elements, for the zero that DropReuse relies on to find the length.
    // Plain new leaves the elements unset, and nothrow turns a lack of memory into a null that
    // CreateNewArray reports.
    TSortArray array(new (std::nothrow) char[length + 1]);
    if (array)
        array[length] = '\0';
    return array;
}

} // namespace

int TMainForm::GetLEN() const
{
    if (UserString->isChecked())
        return static_cast<int>(ElementsOf(OwnString->currentText()).size());
    // Text that is no number gives 0, which CheckLength refuses, as the smallest length is at
    // least 1.
    return ArrLen->text().toInt();
}

void TMainForm::CreateArrayClick()
{
    // All the arrays of one [Timesort all] have the length of the first.
    if (ThreadsRunning == 0)
        ArraySize = GetLEN();
    if (!CheckLength())
        return;
    // The length is checked a second time because ValidateString may shorten the text. With a
    // minimum of 5, "ab-cd" passes at first, but the cleaned "abcd" does not.
    if (UserString->isChecked() && !(ValidateString(ElementsOf(OwnString->currentText())) && CheckLength()))
        return;
    CreateNewArray(ArraySize);
}

bool TMainForm::CheckLength()
{
    if (LengthAllowed(ArraySize))
        return true;
    // A typed string's length does not come from the ArrLen box, so that is not coloured then.
    if (!UserString->isChecked())
        ShowLengthAllowed(false);
    StatusText->setText(QString("> Number of array elements must be between %1 and %2")
                            .arg(SmallestLength())
                            .arg(LargestLength()));
    return false;
}

bool TMainForm::ValidateString(const std::string& text)
{
    const QString cleaned = QString::fromStdString(LegalElements(text));
    // The cleaned text is plain ASCII, so its size in characters equals its size in bytes: "a b!"
    // has 4, "ab" has 2, and 2 are illegal.
    const qsizetype illegal = std::ssize(text) - cleaned.size();
    if (illegal == 0 || !ValidateUserString)
        return true;
    const QString question = QString("String contains %1 illegal characters!\n"
                                     "Only {a-z , A-Z , 0-9} allowed.\n\n"
                                     "Remove them?\n\n"
                                     "(New string: \"%2\")")
                                 .arg(illegal)
                                 .arg(cleaned);
    if (!Ask(this, "Confirm", question, QMessageBox::Yes, QMessageBox::No))
        return false;
    // CreateNewArray reads the box again, so the cleaned text has to be in it, and ArraySize has
    // to match.
    OwnString->setEditText(cleaned);
    ArraySize = static_cast<int>(cleaned.size());
    return true;
}

void TMainForm::CreateNewArray(int length)
{
    if (ThreadsRunning == 0) {
        MoveSliderTo(length);
        StatusText->setText("> Allocating and randomizing memory ...");
        // Painted at once, not by running the event loop: no other handler is to come between.
        StatusText->repaint();
    }
    // Frees an array still waiting from before. On failure SortArray stays null, so ArrayReady
    // reports false.
    SortArray = AllocateArray(length);
    if (!SortArray) {
        StatusText->setText(IdleText);
        ::ShowMessage(this, QString("ERROR: Not enough memory to create requested array for %1 !")
                                .arg(Rows.at(Algorithm).Name.toUpper()));
        return;
    }
    if (UserString->isChecked())
        ElementsOf(OwnString->currentText()).copy(SortArray.get(), length);
    else
        RandomizeArray(std::span(SortArray.get(), length), CurrentMode(), Random);
    // Counted once the array exists, so a failed allocation leaves the total unchanged.
    AddMemory(MemoryOf(length, CurrentMode()));
}

void TMainForm::ResetToPreviousClick()
{
    if (UsePrevious)
        return StatusText->setText("> Already about to use highlighted array !!");
    // The elements come back from the label's text, one byte for each character.
    const std::string previous = ElementsOf(StringBefore->text());
    if (previous.empty())
        return StatusText->setText("> No [Before] array defined!");

    // make_unique zeroes the array, so the byte after the copied text is already the end mark.
    SortArray = std::make_unique<char[]>(previous.size() + 1);
    previous.copy(SortArray.get(), previous.size());
    ArraySize = static_cast<int>(previous.size());
    // While this is set, GenRandomLEN moves the slider but leaves ArraySize to the reused array.
    UsePrevious = true;
    AddMemory(MemoryOf(ArraySize, VisualMode));
    StatusText->setText("> Using previous array for next sort.");
    SetBackground(StringBefore, ToQColor(Colors[ReusedBackground]));
    StringAfter->clear();
}

void TMainForm::DropReuse()
{
    // strlen needs an array, hence the test. It finds the full length because neither
    // RandomizeArray nor ElementsOf produces a zero byte.
    if (SortArray)
        AddMemory(-static_cast<int>(std::strlen(SortArray.get())));
    // The flag and the background are reset even if no array was waiting, so calling this twice
    // does no harm.
    SortArray.reset();
    UsePrevious = false;
    SetBackground(StringBefore, ToQColor(Colors[NormalBackground]));
}
