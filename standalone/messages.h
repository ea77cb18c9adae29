// The suite's numbers, in words.
#pragma once

#include <string>

#include "records/posting_records.h"
#include "records/record_manager.h"

namespace zolk::standalone {

// The number and what it means, as in "5 (duplicate key)".
std::string Explain(Operation operation);
std::string Explain(Status status);
std::string Explain(Refusal refusal);

}  // namespace zolk::standalone
