#pragma once
// Entries of a Gaussian formatted checkpoint file as the checkpoint readers cut them. An
// entry is a header line found by words it contains anywhere (letter case ignored), its type
// letter in column 44 ("I" or "R") and its count right-aligned ending in column 61; its values
// follow, integers six a line in 12-column fields, reals five a line in 16-column fields.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

inline constexpr double kFchkBohrToAngstrom = 0.529177249;

// The first line at or after from that contains every word; with type != 0 also that letter
// in column 44 (a line with the words and another letter is passed over). -1 when none.
int FindFchkEntry(const TStringList& lines, std::initializer_list<std::string_view> words, int from = 0,
                  char type = 0);
// The last line that contains every word, -1 when none.
int FindLastFchkEntry(const TStringList& lines, std::initializer_list<std::string_view> words);

// The integer of columns first to last of a line, trimmed; false when it is not one.
bool FchkColumnInt(const std::string& line, int first, int last, int& value);

// How the integers of an array are cut from their 12-column fields.
enum class FchkIntFields {
    LastTen,  // the last ten columns of each field (3-12, 15-24, ...)
    Whole,    // the whole field (1-12, 13-24, ...)
};

// count integers from line first on: count div 6 full lines, then a line of the remainder.
// false, with problem naming the line, when a line is missing or a field is not an integer.
bool ReadFchkIntegers(const TStringList& lines, int first, int count, FchkIntFields fields, std::vector<int>& out,
                      std::string& problem);

// The reals of the lines [first, end): every line but the last gives its five fields; the last
// gives 5, 4, 3, 2 or 1 values when it is 80, 64, 48, 32 or 16 characters long and none at
// any other length. false, with problem, when a field is not a number.
bool ReadFchkBlock(const TStringList& lines, int first, int end, std::vector<double>& out, std::string& problem);

// count reals from line first on: count div 5 full lines, then a line of the remainder, line
// lengths not consulted. false, with problem, when a line is missing or a field is not a number.
bool ReadFchkReals(const TStringList& lines, int first, int count, std::vector<double>& out, std::string& problem);

}  // namespace vexel
