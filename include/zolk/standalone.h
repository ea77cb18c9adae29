/* For hosts of zolk_runtime, which stands in for the suite: a run-time, a record manager, a file
 * handler and the suite's routines, all working on an installation in one folder.
 *
 * The outermost zolk_enter/zolk_leave pair is one transaction: what it changed in the record files
 * is on disk when zolk_leave returns, or is not stored at all. Processes that share an installation
 * take turns, a transaction at a time. If the store fails, the open transaction is undone and the
 * process ends with a message on standard error and a non-zero exit code. If the undoing fails too,
 * the message says that the outcome is unknown: the transaction is then stored whole or not at all.
 *
 * Record files are named without regard to letter case, by the first 42 characters of their names.
 *
 * A process has one run at a time, uses it from one thread, and must not carry it across a fork.
 * A child of fork() holds up nobody. One that is forked within a transaction has to end by _exit or
 * exec, or it writes the buffered lines of the usage log a second time. */
#ifndef ZOLK_STANDALONE_H
#define ZOLK_STANDALONE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Starts a run on the installation in `directory`, creating it if there is none, and fills the
 * 250,542 bytes of `common_area` with working values. Returns 0. On an error it says why on
 * standard error, leaves the folder and the area as they were, and returns 1. */
int32_t zolk_start(const char* directory, void* common_area);

/* Ends the run, if there is one. A transaction that is still open is undone. */
void zolk_stop(void);

/* A routine as zolk_call sees it. `context` is handed to `function` as it stands. */
typedef struct {
  int32_t (*function)(void* context, void* const* arguments, int32_t count);
  void* context;
} zolk_routine;

/* Makes `routine` the one that is called by `name` until the run ends. Returns the routine that it
 * replaces, whose function is NULL if there was none: call that one to wrap it, and supply it again
 * to undo the change. */
zolk_routine zolk_supply(const char* name, zolk_routine routine);

/* The name of the routine behind zolk_now. Its two arguments are the date and the time. */
#define ZOLK_CLOCK "ZOLK_CLOCK"

#ifdef __cplusplus
}
#endif

#endif /* ZOLK_STANDALONE_H */
