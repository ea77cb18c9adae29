// Prints what the day has left in the installation's files.
#pragma once

#include <string_view>

#include "records/common_area.h"

namespace storeroom {

// The latest listing in the spool, and where its text copy lies.
void PrintListing(zolk::CommonArea& area, std::string_view directory);

void PrintStock(zolk::CommonArea& area);
void PrintMovements(zolk::CommonArea& area);
void PrintAccountingEntries(zolk::CommonArea& area);
void PrintStockByLocation(zolk::CommonArea& area, const zolk::FilePath& work_file);
void PrintDemand(zolk::CommonArea& area, const zolk::FilePath& work_file);

}  // namespace storeroom
