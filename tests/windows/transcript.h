#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "records/common_area.h"
#include "zolk/standalone.h"

namespace zolk::test {

// A text file with a line for all that the module stores, hands to the suite, or returns. It holds
// nothing that may differ between two platforms or two runs.
class Transcript {
 public:
  using Fields = std::vector<std::string_view>;

  // Listens in on the run in progress, and gives it a clock that always tells the same story.
  Transcript(const char* file_name, CommonArea& area);

  // Notes what a program returned, and what it left in its parameters and in the common area.
  void NoteReturn(const char* program, std::int32_t return_code, const Fields& parameters);

  // Returns whether every line was written.
  bool Finish() { return file_.flush().good(); }

 private:
  struct Listener {
    std::function<std::int32_t(const Listener&, void* const* arguments, std::int32_t count)> hear;
    zolk_routine inner;
  };

  void Supply(const char* name, decltype(Listener::hear) hear);

  // Notes the `fields` of each call of a routine, once that has run.
  void ListenTo(const char* name, const std::function<Fields(void* const*)>& fields);

  void Note(std::string line, const Fields& fields);

  std::ofstream file_;
  const CommonArea& area_;
  std::string last_area_;
  std::list<Listener> listeners_;
};

}  // namespace zolk::test
