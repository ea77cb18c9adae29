/*
 * Turns the codes of operations, statuses and refusals into text with the number first and its
 * meaning in brackets. The Explain overloads share one template, which picks the Meaning that fits
 * the type of its argument. The number is written in any case, so a code without a wording can
 * still be told from another.
 */
#include "standalone/messages.h"

namespace zolk::standalone {
namespace {

// clang-format off
const char* Meaning(Operation operation) {
  // There is no default, so a compiler that warns about unhandled enumerators can point out one
  // that was added without a wording.
  switch (operation) {
    case Operation::kOpen: return "open";
    case Operation::kClose: return "close";
    case Operation::kInsert: return "insert";
    case Operation::kUpdate: return "update";
    case Operation::kDelete: return "delete";
    case Operation::kGetEqual: return "get equal";
    case Operation::kGetNext: return "get next";
    case Operation::kGetGreater: return "get greater";
    case Operation::kGetGreaterOrEqual: return "get greater or equal";
    case Operation::kGetLess: return "get less";
    case Operation::kGetLessOrEqual: return "get less or equal";
    case Operation::kCreate: return "create";
    case Operation::kGetPosition: return "get position";
    case Operation::kGetDirect: return "get direct";
    case Operation::kUnlock: return "unlock";
    case Operation::kInvalid: return "out of range";
  }
  // A number without an enumerator ends here. One can arrive, because CallRecordManager casts the
  // caller's number to an Operation without testing it.
  return "unknown";
}

const char* Meaning(Status status) {
  switch (status) {
    case Status::kSuccess: return "success";
    case Status::kInvalidOperation: return "no such operation";
    case Status::kFileNotOpen: return "file not open";
    case Status::kKeyNotFound: return "key not found";
    case Status::kDuplicateKey: return "duplicate key";
    case Status::kInvalidKeyNumber: return "no such key number";
    case Status::kNoCurrentRecord: return "no current record";
    // GetNext and GetGreaterOrEqual end with this when they find no further record, while GetEqual
    // reports a missing value as key not found.
    case Status::kEndOfFile: return "end of file";
    case Status::kInvalidFileName: return "invalid file name";
    case Status::kFileNotFound: return "file not found";
    // Parse gives the same status for a file description that ends too early.
    case Status::kBadDataLength: return "the record does not fit its buffer";
    case Status::kInvalidKeys: return "the keys do not fit the record";
    case Status::kInvalidPosition: return "no record at that position";
    case Status::kReadOnly: return "the file is open read-only";
    // CheckChange gives this both for a record whose version differs from the one that was read
    // and for one that is gone.
    case Status::kConflict: return "the record was changed or deleted by another user";
    case Status::kLocked: return "record locked";
    case Status::kMustReopen: return "the file must be opened again";
    case Status::kMalformedNumber: return "a number is malformed; nothing was posted";
    case Status::kUnreadable: return "unreadable status";
  }
  return "unknown";
}

// Quantity and worth are limits of their own, for the stock and again for the batch, so each
// wording has to say which of them was hit.
const char* Meaning(Refusal refusal) {
  switch (refusal) {
    case Refusal::kStockLocked: return "the stock record is locked";
    case Refusal::kNoQuantity: return "no quantity to issue";
    case Refusal::kNoSuchBatch: return "there is no batch at that price";
    case Refusal::kNoPriceOrAmount: return "a price or an amount is needed";
    case Refusal::kStockQuantityTooSmall: return "not enough in stock";
    case Refusal::kStockValueTooSmall: return "the stock is worth less than the issue";
    case Refusal::kBatchQuantityTooSmall: return "not enough in the batch";
    case Refusal::kBatchAmountTooSmall: return "the batch is worth less than the issue";
  }
  return "unknown";
}
// clang-format on

template <typename Enum>
std::string NumberAndMeaning(Enum value) {
  // Meaning is found by overload. Another enum needs its Meaning declared above this template, and
  // a Code that takes it.
  return std::to_string(Code(value)) + " (" + Meaning(value) + ")";
}

}  // namespace

std::string Explain(Operation operation) { return NumberAndMeaning(operation); }
std::string Explain(Status status) { return NumberAndMeaning(status); }
std::string Explain(Refusal refusal) { return NumberAndMeaning(refusal); }

}  // namespace zolk::standalone
