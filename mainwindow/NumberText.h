// Numbers as the main window writes them: with a decimal point in every locale. Any thread may call these.
#pragma once

#include "platform/threads/System.h"

#include <QString>

// Seconds to four significant digits: "0.016", "12.350", and from 10000 on "1.235E4".
QString CalcTime(FILETIME userTime);

// A length in millions: "20E6", "1.5E6".
QString MillionsText(int length);
