#pragma once

#include <array>

// The seconds that one processor took for 50000 elements, bubble sort to quick sort; 0 where none is known.
struct TReferenceResults {
    const char* Processor;
    std::array<double, 7> Seconds;
};

inline constexpr TReferenceResults P3Results{"P3 735Mhz", {21.73, 8.641, 4.953, 0.047, 0.016, 0, 0}};
inline constexpr TReferenceResults P2Results{"P2 233Mhz", {75.11, 32.8, 16.53, 0.14, 0.06, 0.04, 0.03}};
inline constexpr TReferenceResults AmdResults{"AMD 850Mhz", {18.86, 7.431, 5.508, 0.02, 0.01, 0.01, 0.01}};
