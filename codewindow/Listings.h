#pragma once

#include <QStringList>

#include <array>

struct TListing {
    QString Title;         // empty: the title shown before stays
    QStringList Variables; // the names of the value labels that the algorithm's visual sort writes
    QString Text;
};

// The seven algorithms in their usual order, then the exchange routine.
inline constexpr int SwapListing = 7;
const std::array<TListing, SwapListing + 1>& Listings();
