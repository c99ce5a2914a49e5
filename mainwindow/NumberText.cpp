/*
 * Turns a count of 100-nanosecond ticks into seconds, and an array length into millions, as text.
 * CalcTime rounds to milliseconds first and only then chooses between plain and scientific form.
 */
#include "mainwindow/NumberText.h"

#include <cmath>

namespace {

// Half up, to four significant digits.
std::uint64_t RoundedMilliseconds(float seconds)
{
    const double milliseconds = 1000.0 * seconds;
    double unit = 1;
    // For 12345.6 the unit becomes 10, and 1234.56 rounds to 1235, which gives 12350.
    while (milliseconds >= 10'000 * unit)
        unit *= 10;
    return static_cast<std::uint64_t>(std::round(milliseconds / unit) * unit);
}

QString ScientificText(std::uint64_t number)
{
    QString digits = QString::number(number);
    const qsizetype power = digits.size() - 1;
    // Needs a number above zero. 12350 has power 4 and shrinks to 1235, giving 1.235E4.
    while (digits.endsWith('0'))
        digits.chop(1);
    if (digits.size() > 1)
        digits.insert(1, '.');
    return digits + 'E' + QString::number(power);
}

} // namespace

QString CalcTime(FILETIME userTime)
{
    const auto seconds = static_cast<float>(static_cast<float>(userTime.count()) * 1e-7);
    const std::uint64_t milliseconds = RoundedMilliseconds(seconds);
    if (milliseconds >= 10'000'000)
        return ScientificText(milliseconds / 1000);
    return QString("%1.%2").arg(milliseconds / 1000).arg(milliseconds % 1000, 3, 10, QChar('0'));
}

QString MillionsText(int length)
{
    return QString::number(length / 1e6, 'g', 15).replace("e-0", "E-") + "E6";
}
