// The file names of the suite's libraries. An installation that names them otherwise changes them
// here and nowhere else.
#pragma once

#include <iterator>
#include <span>
#include <string_view>

namespace zolk {

// clang-format off
inline constexpr std::string_view kModuleTable[] = {
    // System
    "VASKSISTEMA.DLL",
    // Loans
    "KEBAPREST01.DLL", "KEBAPREST02.DLL", "KEBAPREST03.DLL", "KEBAPREST04.DLL", "KEBAPREST05.DLL",
    "KEBAPREST06.DLL", "KEBAPREST07.DLL", "KEBAPREST08.DLL", "KEBAPREST09.DLL", "KEBAPREST10.DLL",
    "KEBAPREST11.DLL",
    // Procurement and stock: this library, and the screens that call it
    "ZOLK.DLL", "ZOLKPANTALLAS.DLL",
    // Menu and spool
    "PLOM01.DLL", "PLOM02.DLL", "BRUD01.DLL",
    // Accounting
    "DIRN01.DLL", "DIRN02.DLL", "DIRN03.DLL", "DIRN04.DLL", "DIRN05.DLL", "DIRN06.DLL",
    "DIRN07.DLL", "DIRN08.DLL", "DIRN09.DLL", "DIRN10.DLL", "DIRN11.DLL", "DIRN12.DLL",
    // Personnel
    "GOTR01.DLL", "GOTR02.DLL", "GOTR03.DLL", "GOTR04.DLL", "GOTR05.DLL", "GOTR06.DLL",
    // The other modules that journal their changes
    "MUPE01.DLL", "MUPE02.DLL", "MUPE03.DLL", "MUPE04.DLL", "MUPE05.DLL", "MUPE06.DLL",
    "MUPE07.DLL", "MUPE08.DLL", "MUPE09.DLL",
    "TASV01.DLL", "TASV02.DLL", "TASV03.DLL", "TASV04.DLL", "TASV05.DLL", "TASV06.DLL",
    "TASV07.DLL", "TASV08.DLL", "TASV09.DLL",
};
// clang-format on
static_assert(std::size(kModuleTable) == 53);

inline constexpr std::string_view kSystemModule = kModuleTable[0];
inline constexpr auto kLoanModules = std::span(kModuleTable).subspan<1, 11>();

}  // namespace zolk
