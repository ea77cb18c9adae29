/* The run-time interface: all that the module imports.
 *
 * The module has no file, clock or thread of its own. To put it into a suite, implement these six
 * functions on that suite's run-time; zolk_runtime is one such implementation. They are called
 * from one thread at a time. */
#ifndef ZOLK_RUNTIME_H
#define ZOLK_RUNTIME_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Calls the routine `name`, spelt in any letter case, and returns what it returned. Arguments go
 * by reference; one that goes by value travels in its pointer's place, as an intptr_t.
 *
 * Every call that leaves a program comes through here: to another program of the module, to the
 * suite, and to these five services, which are names and never linker symbols:
 *
 *   _BTRV           the record manager: operation, status, position block (128 bytes), data buffer,
 *                   data length, key buffer, key number, and two items of the common area. The
 *                   numbers are little-endian and two bytes long.
 *   EXTFH           the file handler: operation (bytes FA 01 open for output, FA 02 open for
 *                   input-output, FA F3 write, FA 80 close) and a zolk_file_control_block
 *   mF_eloc         makes a library's routines callable: file name, its length by value
 *   CBL_TOUPPER     upper-cases a text in place: text, its length by value
 *   CBL_CREATE_DIR  creates a folder: its name, padded with spaces to 200 characters */
int32_t zolk_call(const char* name, void* const* arguments, int32_t count);

/* Releases a routine, so that its next entry is a first entry. */
void zolk_release(const char* name);

/* Every program begins with zolk_enter and ends with zolk_leave. zolk_enter answers 1 on a
 * program's first entry and on the first after a zolk_release, and the program then sets its
 * storage to its initial values; otherwise it answers 0. A program must not be entered while it is
 * running. A host may bracket many calls with the pair, under a name of its own. */
int32_t zolk_enter(const char* program_id);
void zolk_leave(void);

/* Ends the whole run. Does not return. */
void zolk_end_run(int32_t return_code);

/* The local time, as YYYYMMDD and HHMMSSCC. Neither is terminated. */
void zolk_now(char date[8], char time[8]);

/* Describes one file to EXTFH. */
typedef struct {
  char status[2];       /* "00" done, "22" duplicate key, "30" failed, "48" not open */
  uint8_t organisation; /* 0 line sequential, 2 indexed */
  uint8_t access;       /* 0 sequential, 8 dynamic */
  uint16_t name_length;
  uint16_t record_length;
  uint16_t key_position; /* 1-based; an indexed file has one unique key */
  uint16_t key_length;
  uint8_t options[84]; /* bytes 12-95; zero at an open */
  const char* name;
  void* record;
  void* handle; /* the file handler's own */
} zolk_file_control_block;

#ifdef __cplusplus
}
#endif

#endif /* ZOLK_RUNTIME_H */
