#pragma once

#include "records/common_area.h"
#include "records/request.h"
#include "records/suite_records.h"

namespace zolk {

struct CatalogueFile {
  FileName name;
  Binary16 record_length;
  Binary16 page_size;
};

// Asks the suite which file `id` stands for, and returns whether `file` now names one.
//
// The suite's routine borrows `request`: its codes come back as they were, its status as the
// catalogue read left it. A catalogue that cannot be read ends the run.
bool LookUpFile(CommonArea& area, const Request& request, ProgramId id, CatalogueFile& file);

}  // namespace zolk
