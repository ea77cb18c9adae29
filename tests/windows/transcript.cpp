/*
 * Writes down the calls that pass between a run and its routines, in a form that can be compared
 * line by line. Each listener takes over a routine's name: some answer by themselves with made-up
 * values, while others pass the call to the routine that held the name before and then note its
 * parameters. NoteReturn adds what a program gave back and which pieces of the common area have
 * changed since the last time. All lines go through Note, which turns raw bytes into readable
 * text.
 */
#include "tests/windows/transcript.h"

#include <cstddef>
#include <utility>

#include "records/file_handler.h"
#include "records/listing_records.h"
#include "records/posting_records.h"
#include "records/suite_records.h"
#include "zolk/runtime.h"

namespace zolk::test {
namespace {

using Arguments = void* const*;

// Only points to the bytes, so they have to stay in place until Note has written them.
std::string_view BytesAt(const void* start, std::size_t size) {
  return {static_cast<const char*>(start), size};
}

// Operation, status, data length and key number, and the file name or the data if any is given.
Transcript::Fields RecordManagerFields(Arguments a) {
  using enum Operation;
  std::vector fields{BytesAt(a[0], 2), BytesAt(a[1], 2), BytesAt(a[4], 2), BytesAt(a[6], 2)};
  const auto operation = static_cast<Operation>(As<Binary16>(a[0]).value());
  // Create meets both conditions and so yields six fields: the four fixed ones, the name and the
  // data.
  if (operation == kOpen || operation == kCreate) fields.push_back(As<FilePath>(a[5]).view());
  if (operation == kInsert || operation == kUpdate || operation == kCreate) {
    fields.push_back(BytesAt(a[3], As<Binary16>(a[4]).value()));
  }
  return fields;
}

Transcript::Fields FileHandlerFields(Arguments a) {
  // Of the block itself only the bytes ahead of name are noted. A write adds the record, and any
  // other operation the file name, each at its own length.
  const auto& block = *static_cast<zolk_file_control_block*>(a[1]);
  const bool writes = As<file_handler::OperationCode>(a[0]) == file_handler::kWrite;
  return {
      BytesAt(a[0], 2), BytesAt(&block, offsetof(zolk_file_control_block, name)),
      writes ? BytesAt(block.record, block.record_length) : BytesAt(block.name, block.name_length)};
}

}  // namespace

// Since last_area_ starts as spaces, the first NoteReturn notes every piece of the area that is
// not blank. Binary mode keeps line ends the same on all platforms.
Transcript::Transcript(const char* file_name, CommonArea& area)
    : file_(file_name, std::ios::binary), area_(area), last_area_(sizeof(area), ' ') {
  // A hundredth lasts for several postings, so that the journal has to count its keys up.
  Supply(ZOLK_CLOCK, [readings = 0](const Listener&, Arguments a, std::int32_t) mutable {
    // The first 100 readings give 9000000, that is 09:00:00.00, and the next 100 give 9000001.
    // After 6000 hundredths a minute is added, so 9005999 is followed by 9010000.
    const int now = readings++ / 100;
    As<Date>(a[0]) = "20261226";
    As<Time>(a[1]) = 9'000'000 + now / 6000 * 10'000 + now % 6000;
    return 0;
  });
  // Messages go into the transcript alone, and return codes take up all of their four bytes.
  for (const char* name : {"VASKR31", "VASKR53", "PLOMA04"}) {
    // Unsigned arithmetic lets the sum wrap round; the first code comes out as -1640531535. Each
    // name counts for itself. This has to come before ListenTo, which wraps VASKR31 and VASKR53 as
    // they stand by then.
    Supply(name, [code = 0U](const Listener&, Arguments, std::int32_t) mutable {
      return static_cast<std::int32_t>(code += 2654435761U);
    });
  }

  ListenTo("_BTRV", RecordManagerFields);
  ListenTo("EXTFH", FileHandlerFields);

  // The sizes of each routine's parameters, with zero for one that is not noted.
  const std::vector<std::size_t> hand_off{0,
                                          sizeof(AccountingEntryRecord),
                                          44,
                                          2,
                                          2,
                                          4,
                                          4,
                                          25,
                                          sizeof(HeadingTexts),
                                          3,
                                          20,
                                          1,
                                          10,
                                          4,
                                          4,
                                          8};
  const std::pair<const char*, std::vector<std::size_t>> routines[] = {
      {"CBL_CREATE_DIR", {sizeof(TextCopyName)}},
      {"DIRNA06", {0, 5, sizeof(DocumentCounterRecord)}},
      {"DIRNR04", hand_off},
      {"DIRNR96", hand_off},
      {"VASKR31", {0, 8, 2, 2}},
      {"VASKR53", {}},
      {"VASKR974", {0, sizeof(UsageLogRecord)}},
      {"VASKR999", {1, 8}},
  };
  for (const auto& routine : routines) {
    ListenTo(routine.first, [sizes = routine.second](Arguments a) {
      Fields fields;
      // A size of zero still uses up a parameter and leaves an empty field, so the later sizes
      // stay in step.
      for (const std::size_t size : sizes) fields.push_back(BytesAt(*a++, size));
      return fields;
    });
  }
}

void Transcript::NoteReturn(const char* program, std::int32_t return_code,
                            const Fields& parameters) {
  Note(program + (' ' + std::to_string(return_code)), parameters);

  // The area is large, so only its changes are noted. The journal's position block is the record
  // manager's own.
  constexpr std::size_t kPiece = 256;
  std::string area(BytesOf(area_));
  area.replace(offsetof(CommonArea, journal_position_block), sizeof(PositionBlock),
               PositionBlock().view());
  for (std::size_t start = 0; start < area.size(); start += kPiece) {
    const std::string_view piece = std::string_view(area).substr(start, kPiece);
    if (last_area_.compare(start, kPiece, piece) != 0)
      Note("area " + std::to_string(start), {piece});
  }
  last_area_ = std::move(area);
}

void Transcript::Supply(const char* name, decltype(Listener::hear) hear) {
  const auto function = [](void* context, Arguments arguments, std::int32_t count) {
    const Listener& self = *static_cast<Listener*>(context);
    return self.hear(self, arguments, count);
  };
  // The listener's address is handed out as the context, so it must not move; a list keeps its
  // elements in place as others are added.
  Listener& listener = listeners_.emplace_back(Listener{std::move(hear)});
  listener.inner = zolk_supply(name, {function, &listener});
}

void Transcript::ListenTo(const char* name, const std::function<Fields(Arguments)>& fields) {
  Supply(name, [=, this](const Listener& self, Arguments arguments, std::int32_t count) {
    // The routine runs first, because the fields are views of memory that it may fill in.
    const std::int32_t return_code = self.inner.function(self.inner.context, arguments, count);
    Note(name, fields(arguments));
    return return_code;
  });
}

// A bar before each field. Bytes that are not plain text appear as a backslash and two hex digits.
void Transcript::Note(std::string line, const Fields& fields) {
  constexpr const char* kHexDigits = "0123456789ABCDEF";
  for (const std::string_view field : fields) {
    line += '|';
    for (const char c : WithoutTrailingSpaces(field)) {
      const auto byte = static_cast<unsigned char>(c);
      // Bars and backslashes within a field are escaped too, so they cannot be taken for a
      // separator or an escape. The byte D1, for example, becomes \D1.
      if (byte >= ' ' && byte < '|' && byte != '\\') {
        line += c;
      } else {
        line += {'\\', kHexDigits[byte / 16], kHexDigits[byte % 16]};
      }
    }
  }
  file_ << line << '\n';
}

}  // namespace zolk::test
