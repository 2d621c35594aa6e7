#pragma once
// Text helpers. Strings are byte strings in the
// single-byte code page, so fixed columns of a file are byte columns; positions are 1-based.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"

namespace vexel {

// Up to count characters from the 1-based position index. An index below 1 counts as 1; an
// index past the end or a count below 1 gives the empty string; a count past the end is cut.
std::string Copy(std::string_view s, int64_t index, int64_t count);

// 1-based position of the first occurrence of sub in s, 0 when absent or when sub is empty.
int Pos(std::string_view sub, std::string_view s);
// The same, starting the search at the 1-based position offset.
int PosEx(std::string_view sub, std::string_view s, int offset);

// Drop every character at or below the blank (control characters included) at both ends,
// at the start only, or at the end only.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Case changes of the ASCII letters a-z and A-Z only; every other byte is kept.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// ASCII case-insensitive comparison: negative, 0 or positive; and equality.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

std::string IntToStr(int64_t value);

// Decimal integer with optional leading blanks and sign; "$1A", "0x1A" and "x1A" are hex.
// Anything else (trailing characters, empty text, overflow) throws EConvertError.
int32_t StrToInt(std::string_view s);
int64_t StrToInt64(std::string_view s);
// StrToInt that gives def where StrToInt would throw.
int32_t StrToIntDef(std::string_view s, int32_t def);
// StrToInt that reports success instead of throwing.
bool TryStrToInt(std::string_view s, int32_t& value);

// Decimal number with "." as separator whatever the locale; blanks around it are allowed, and
// so are "NAN", "INF" and "-INF" in any letter case. Anything else throws EConvertError.
double StrToFloat(std::string_view s);
double StrToFloatDef(std::string_view s, double def);
bool TryStrToFloat(std::string_view s, double& value);

// At most 15 significant digits without trailing zeros; plain while the decimal exponent lies
// between -4 and 14, else scientific as "1E-5" or "1.5E20". NaN is "NAN", infinities "INF"
// and "-INF"; minus zero is "0".
std::string FloatToStr(double value);

// Nearest integer, ties to even (2.5 gives 2, 3.5 gives 4).
int64_t Round(double value);
// Towards zero.
int64_t Trunc(double value);

// The Unicode code point of a byte of the Windows ANSI code page (Windows-1252): Latin-1, except
// that 0x80 to 0x9F hold the euro sign, the dashes, the typographic quotes and a few letters. The
// five bytes that page leaves unassigned keep their Latin-1 (control) code points.
char32_t WindowsAnsiCodePoint(unsigned char code);

}  // namespace vexel
