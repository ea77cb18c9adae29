/*
 * Exports a routine that adds two integers passed by address.
 */
#include <cstdint>

extern "C" std::int32_t ADDTWO(void* a, void* b) {
  return *static_cast<int*>(a) + *static_cast<int*>(b);
}
