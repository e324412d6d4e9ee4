// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

// Second opinions on the number texts, built on other ground than the
// program's hand-written scanners: a regular expression of the accepted
// grammar, and the C library's strtod and printf, which are correctly
// rounded in glibc. The fuzz targets compare the program against them.
namespace fuzzcheck {

// The regular expression recurses per character, so it is only asked about
// texts up to this length.
inline constexpr std::size_t kGrammarLimit = 256;

// Whether the whole text is a value the strict conversion accepts: spaces,
// a sign, digits grouped by three with "," or not grouped, at most one ".",
// an exponent with at least one digit, spaces.
bool MatchesValueGrammar(const std::string& text);

// A text that matches the grammar, read by strtod: the nearest double, or an
// infinity when the number lies beyond the double range.
double CLibraryValue(const std::string& text);

// What the lenient scan should read from the start of the text, by strtod:
// blanks taken out, "D" and "d" read as "e", and cut before the first
// character that no decimal number contains (so no "inf", "nan" or "0x").
double CLibraryLeadingValue(const std::string& text);

// x rounded to 15 significant digits by printf, then that decimal written
// with four decimals, halves away from zero, without a sign on zero.
std::string FourDecimalReference(double x);

// Whether x rounded to 15 significant digits lies beyond the double range.
bool FifteenDigitsOverflow(double x);

}  // namespace fuzzcheck
