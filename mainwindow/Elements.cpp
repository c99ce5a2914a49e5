/*
 * Produces the bytes to be sorted, either by filling a caller's buffer with random letters or by
 * turning typed text into bytes and filtering it.
 */
#include "mainwindow/Elements.h"

#include "sorting/Shared.h"

#include <QList>

void RandomizeArray(std::span<char> elements, char mode, TRandom& random)
{
    std::uniform_int_distribution letter(0, 'x' - 'b');
    for (char& element : elements) {
        element = static_cast<char>('b' + letter(random));
        // Some capitals give the picture short bars as well.
        if (mode == VisualMode && element > 'q')
            element = static_cast<char>('B' + letter(random));
    }
    // Written after the loop, over whatever was drawn there. With a single element both lines hit
    // the same one, and 'z' stays.
    elements.front() = 'A';
    elements.back() = 'z';
}

std::string ElementsOf(const QString& text)
{
    std::string elements;
    for (const uint character : text.toUcs4())
        elements += character > 0 && character <= 0xFF ? static_cast<char>(character) : '?';
    return elements;
}

std::string LegalElements(std::string text)
{
    std::erase_if(text, [](char c) {
        return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    });
    return text;
}
