// Where an array's elements come from: the random generator or a typed text.
#pragma once

#include <QString>

#include <random>
#include <span>
#include <string>

// Only its high bits are good, and those are the ones that a distribution uses.
using TRandom = std::linear_congruential_engine<std::uint64_t, 6364136223846793005U, 1442695040888963407U, 0>;

// Random letters between a smallest one, 'A', and a largest, 'z'. Needs at least one element.
void RandomizeArray(std::span<char> elements, char mode, TRandom& random);

// One byte for each character; '?' for one that Latin-1 lacks.
std::string ElementsOf(const QString& text);

// The text's letters and digits.
std::string LegalElements(std::string text);
