/*
 * Connects the names that programs call to the objects of the run. Each service unpacks an array
 * of untyped pointers, so callers must pass the arguments in the order and of the types that it
 * reads. Record and file operations go through Transact, which puts their changes into the open
 * transaction or one of their own.
 */
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/listing_records.h"
#include "standalone/run.h"
#include "standalone/text.h"

namespace zolk::standalone {
namespace {

// A text whose length follows it by value.
std::span<char> TextIn(Arguments arguments) {
  // The second pointer is the length itself and points at nothing: a pointer value of 8 means 8
  // characters.
  return {static_cast<char*>(arguments[0]), reinterpret_cast<std::uintptr_t>(arguments[1])};
}

std::int32_t CallRecordManager(Run& run, Arguments arguments) {
  run.Transact([&] {
    // The status goes into the caller's second argument. The routine itself returns 0 even if the
    // operation fails.
    As<Binary16>(arguments[1]) = Code(run.record_manager.Perform({
        .operation = static_cast<Operation>(As<Binary16>(arguments[0]).value()),
        .position_block = As<PositionBlock>(arguments[2]),
        .data = static_cast<char*>(arguments[3]),
        .data_length = As<Binary16>(arguments[4]),
        .key = static_cast<char*>(arguments[5]),
        .key_number = As<SignedBinary16>(arguments[6]).value(),
    }));
  });
  return 0;
}

std::int32_t CallFileHandler(Run& run, Arguments arguments) {
  run.Transact([&] {
    run.file_handler.Perform(As<file_handler::OperationCode>(arguments[0]),
                             *static_cast<zolk_file_control_block*>(arguments[1]));
  });
  return 0;
}

std::int32_t LoadLibrary(Run& run, Arguments arguments) {
  const std::span<char> name = TextIn(arguments);
  return run.routines.Load(NameIn(name.data(), name.size())) ? 0 : 1;
}

std::int32_t ToUpper(Run& /*run*/, Arguments arguments) {
  for (char& c : TextIn(arguments)) c = UpperCase(c);
  return 0;
}

std::int32_t CreateDirectory(Run& run, Arguments arguments) {
  // No length comes with this name, so the caller's field must have the full size of a
  // TextCopyName.
  return run.file_handler.CreateDirectory(NameIn(arguments[0], TextCopyName::size())) ? 0 : 1;
}

std::int32_t ReadClock(Run& run, Arguments arguments) {
  run.clock.Read(As<Date>(arguments[0]), As<Time>(arguments[1]));
  return 0;
}

}  // namespace

void ProvideRuntimeServices(Run& run) {
  // Run calls this before any routine is resolved, so these entries win over exports of the same
  // name.
  run.Provide<CallRecordManager>("_BTRV");
  run.Provide<CallFileHandler>("EXTFH");
  run.Provide<LoadLibrary>("mF_eloc");
  run.Provide<ToUpper>("CBL_TOUPPER");
  run.Provide<CreateDirectory>("CBL_CREATE_DIR");
  run.Provide<ReadClock>(ZOLK_CLOCK);
}

}  // namespace zolk::standalone
