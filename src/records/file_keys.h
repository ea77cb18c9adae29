// The keys of every record file, as segments of {1-based position, length}. Stored files and the
// suite's own programs depend on them, however odd some of them look.
#pragma once

#include <cstdint>

#include "records/record_manager.h"

namespace zolk::file_keys {

inline constexpr Uniqueness kUnique = Uniqueness::kUnique;
// Describe() turns this into kDuplicatesFlag on every segment of the key.
inline constexpr Uniqueness kDuplicates = Uniqueness::kDuplicates;

// A file whose one key is the first `kLength` bytes of its record.
template <std::uint16_t kLength, Uniqueness kUniqueness = kUnique>
inline constexpr KeyDefinition kLeading[1] = {{kUniqueness, {{1, kLength}}}};

// clang-format off
inline constexpr KeyDefinition kA01[] = {
    {kUnique, {{1, 24}}},
    {kDuplicates, {{1, 4}, {25, 50}}},
    {kDuplicates, {{1, 4}, {10, 15}}},
    {kDuplicates, {{1, 9}, {25, 50}}},
    {kDuplicates, {{1, 4}, {10, 15}, {25, 50}, {5, 5}}},
};

inline constexpr KeyDefinition kA02[] = {
    {kUnique, {{1, 56}}},
    {kDuplicates, {{1, 8}, {37, 20}, {9, 3}, {12, 25}}},
};

// Key 1 sorts by text_1 within the first four bytes, then appends the rest of key 0, so no two
// records can tie in it.
inline constexpr KeyDefinition kA04[] = {
    {kUnique, {{1, 32}}},
    {kDuplicates, {{1, 4}, {33, 50}, {5, 28}}},
};

// Key 1 puts sort_text (offset 110, so position 111) between location and article. Key 2 has the
// order of ArticleLocationKey: entity, article, location.
inline constexpr KeyDefinition kA05[] = {
    {kUnique, {{1, 27}}},
    {kDuplicates, {{1, 7}, {111, 20}, {8, 20}}},
    {kDuplicates, {{1, 4}, {8, 20}, {5, 3}}},
};

// Even key 0 admits duplicates: it covers all that precedes movement_quantity, and two movements
// may agree in that.
inline constexpr KeyDefinition kA06[] = {
    {kDuplicates, {{1, 93}}},
    {kDuplicates, {{1, 4}, {49, 8}}},
    {kDuplicates, {{1, 5}, {30, 3}, {65, 1}, {41, 8}, {57, 8}, {6, 16}}},
};

// These nine keys have 1+2+6+5+9+7+9+11+3 = 53 segments, exactly what FileCreationSpec::segments
// holds, and the key of eleven fills KeyDefinition::segments. One more segment needs a larger
// array.
inline constexpr KeyDefinition kA12[] = {
    {kUnique, {{1, 55}}},
    {kDuplicates, {{1, 7}, {11, 45}}},
    {kDuplicates, {{1, 4}, {20, 8}, {8, 12}, {28, 27}, {5, 3}, {55, 1}}},
    {kDuplicates, {{1, 4}, {20, 15}, {5, 6}, {14, 6}, {35, 21}}},
    {kDuplicates, {{1, 7}, {11, 3}, {35, 16}, {8, 3}, {41, 4}, {20, 8}, {14, 6}, {28, 7}, {55, 1}}},
    {kDuplicates, {{1, 7}, {11, 3}, {20, 8}, {28, 1}, {35, 20}, {8, 3}, {55, 1}}},
    {kDuplicates, {{1, 7}, {11, 3}, {20, 8}, {35, 16}, {8, 3}, {55, 1}, {28, 7}, {41, 4}, {14, 6}}},
    {kDuplicates, {{1, 4}, {111, 5}, {5, 3}, {11, 3}, {20, 8}, {35, 16}, {8, 3}, {55, 1}, {28, 7},
                   {41, 4}, {14, 6}}},
    {kDuplicates, {{1, 4}, {111, 5}, {5, 55}}},
};

// Keys 1 to 3 rearrange the 90 bytes of key 0 but omit byte 37, so records that differ only there
// tie in them.
inline constexpr KeyDefinition kA15[] = {
    {kUnique, {{1, 90}}},
    {kDuplicates, {{1, 7}, {84, 7}, {41, 15}, {56, 28}, {8, 20}, {28, 8}, {36, 1}, {38, 3}}},
    {kDuplicates, {{1, 7}, {41, 15}, {56, 28}, {8, 20}, {28, 8}, {36, 1}, {38, 3}, {84, 7}}},
    {kDuplicates, {{1, 4}, {8, 20}, {28, 8}, {36, 1}, {38, 3}, {5, 3}, {41, 15}, {56, 28},
                   {84, 7}}},
};

// Each key holds all 87 bytes of FileA16Record::Key; only the order of code, field and text
// changes.
inline constexpr KeyDefinition kA16[] = {
    {kDuplicates, {{1, 87}}},
    {kDuplicates, {{1, 4}, {33, 20}, {5, 28}, {53, 35}}},
    {kDuplicates, {{1, 4}, {53, 35}, {33, 20}, {5, 28}}},
    {kDuplicates, {{1, 4}, {33, 20}, {53, 35}, {5, 28}}},
};

inline constexpr KeyDefinition kA99[] = {
    {kUnique, {{1, 19}}},
    {kDuplicates, {{1, 4}, {20, 50}, {5, 15}}},
};

// In a header record, positions 143 to 150 take the last three bytes of option_code and the first
// five of lines_file_name.
inline constexpr KeyDefinition kSpoolHeaders[] = {
    {kUnique, {{1, 11}}},
    {kDuplicates, {{1, 3}, {143, 8}, {4, 8}}},
};
// clang-format on

inline constexpr const auto& kA03 = kLeading<27>;
inline constexpr const auto& kA11 = kLeading<7>;
inline constexpr const auto& kA17 = kLeading<72>;
inline constexpr const auto& kA28 = kLeading<13>;
inline constexpr const auto& kA29 = kLeading<42>;
inline constexpr const auto& kA30 = kLeading<24>;
// The same object as kA30, so an address cannot tell the two apart.
inline constexpr const auto& kA32 = kLeading<24>;
inline constexpr const auto& kA33 = kLeading<7>;
// Stock key (27) plus batch date (8): one batch a day for each article and location.
inline constexpr const auto& kA34 = kLeading<35>;
inline constexpr const auto& kA35 = kLeading<4>;
inline constexpr const auto& kA96 = kLeading<7>;
inline constexpr const auto& kSpoolLines = kLeading<12, kDuplicates>;
inline constexpr const auto& kSpoolCopies = kLeading<11, kDuplicates>;
inline constexpr const auto& kJournal = kLeading<61>;
inline constexpr const auto& kDocumentCounters = kLeading<12>;
inline constexpr const auto& kAccounts = kLeading<34>;
// The 34 bytes end just before the account, so both sides of one entry share a key and duplicates
// must be allowed.
inline constexpr const auto& kAccountingEntries = kLeading<34, kDuplicates>;

}  // namespace zolk::file_keys
