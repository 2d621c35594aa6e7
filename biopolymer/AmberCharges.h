#pragma once
// The AMBER ff94 partial charges of the amino acids (inner, N-terminal and C-terminal forms, the
// three histidines and two cysteines) and the TIP3P charges of water: 912 charge keys, each with
// its charge text ("-0.4157"), looked up by exact text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

// The charge text of a key, or nullptr when the table has no such key ("", "13n", " 13").
const std::string* FindAmberCharge(std::string_view key);

// Every key of the table, in table order.
std::vector<std::string> AmberChargeKeys();

// AMBER_PC from tmpPC: the charge of each key, "" where the table has none.
std::vector<std::string> Convert2PartialCharge(const std::vector<std::string>& tmpPC);

}  // namespace vexel
