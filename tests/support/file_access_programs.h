// The seventeen file-access programs as their callers know them. The figures are written out here,
// and not taken from the module, so that the tests can disagree with it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zolk::test {

using Spans = std::vector<std::pair<std::size_t, std::size_t>>;  // of offset and length

// The rows below are filled by position, so a field added anywhere but at the end shifts the
// values after it.
struct FileAccessProgram {
  const char* id;
  // Not always the id: ZOLKA01, ZOLKA04 and ZOLKA30 have it in lower case.
  const char* name_text;
  bool revision_b;
  // At least 4, since RandomSource puts four bytes of entity first and fills the remaining
  // record_length - 4.
  std::size_t record_length;
  bool unique;
  // Segments are in key order, not record order: the second path of ZOLKA02 takes 8 bytes at 0, 20
  // at 36 and 28 at 8, 56 in all. There must be a first path, because RandomSource skips it and
  // makes one parameter for each of the others.
  std::vector<Spans> key_paths;
  // Empty where a row leaves it out. In ZOLKA01 one stretch ends at 140 and the next begins at
  // 149, so the nine bytes between are not listed.
  Spans cleaned;
};

// clang-format off
inline const std::vector<FileAccessProgram> kFileAccessPrograms = {
    {"ZOLKA01", "zolka01", true, 200, true,
     {{{0, 24}}, {{0, 4}, {24, 50}}, {{0, 4}, {9, 15}}, {{0, 9}, {24, 50}},
      {{0, 4}, {9, 65}, {4, 5}}},
     {{24, 50}, {74, 25}, {99, 11}, {110, 4}, {114, 2}, {116, 24}, {149, 4}, {153, 2}, {155, 24}}},
    {"ZOLKA02", "ZOLKA02", true, 253, true, {{{0, 56}}, {{0, 8}, {36, 20}, {8, 28}}}},
    {"ZOLKA03", "ZOLKA03", false, 64, true, {{{0, 27}}}},
    {"ZOLKA04", "zolka04", false, 441, true, {{{0, 32}}, {{0, 4}, {32, 50}, {4, 28}}},
     {{32, 50}, {82, 50}, {132, 50}, {182, 40}, {222, 40}, {262, 50}, {312, 50}, {362, 50}}},
    {"ZOLKA05", "ZOLKA05", false, 151, true,
     {{{0, 27}}, {{0, 7}, {110, 20}, {7, 20}}, {{0, 4}, {7, 20}, {4, 3}}}},
    {"ZOLKA06", "ZOLKA06", false, 210, false, {{{0, 93}}}},
    {"ZOLKA11", "ZOLKA11", true, 82, true, {{{0, 7}}}, {{7, 25}}},
    {"ZOLKA15", "ZOLKA15", true, 122, true,
     {{{0, 90}}, {{0, 7}, {83, 7}, {40, 43}, {7, 29}, {37, 3}},
      {{0, 7}, {40, 43}, {7, 29}, {37, 3}, {83, 7}}, {{0, 4}, {7, 29}, {37, 3}, {4, 3}, {40, 50}}}},
    {"ZOLKA16", "ZOLKA16", true, 108, false,
     {{{0, 87}}, {{0, 4}, {32, 20}, {4, 28}, {52, 35}}, {{0, 4}, {52, 35}, {32, 20}, {4, 28}},
      {{0, 4}, {32, 55}, {4, 28}}},
     {{52, 35}}},
    {"ZOLKA17", "ZOLKA17", true, 111, true, {{{0, 72}}}},
    {"ZOLKA29", "ZOLKA29", false, 94, true, {{{0, 42}}}},
    {"ZOLKA30", "zolka30", true, 58, true, {{{0, 24}}}, {{24, 6}}},
    {"ZOLKA32", "ZOLKA32", true, 79, true, {{{0, 24}}}},
    {"ZOLKA34", "ZOLKA34", false, 95, true, {{{0, 35}}}},
    {"ZOLKA35", "ZOLKA35", false, 40, true, {{{0, 4}}}},
    {"ZOLKA96", "ZOLKA96", true, 49, true, {{{0, 7}}}},
    {"ZOLKA99", "ZOLKA99", true, 129, true, {{{0, 19}}, {{0, 4}, {19, 50}, {4, 15}}}},
};
// clang-format on

}  // namespace zolk::test
