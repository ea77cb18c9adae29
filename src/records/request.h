// The four items that travel with a record in every call of a file-access program.
#pragma once

#include <algorithm>
#include <cstddef>

#include "records/fields.h"
#include "records/record_manager.h"

namespace zolk {

// Whether an item spells `code` digit for digit, where its value would let spaces pass for zeros.
template <std::size_t N, Sign kSign, typename Enum>
constexpr bool IsExactly(const Display<N, kSign>& item, Enum code) {
  return item == Display<N, kSign>(Code(code));
}

// A code too large for the record manager's two bytes must not wrap into another operation.
constexpr Operation ToOperation(const Digits<5>& item) {
  return static_cast<Operation>(std::min(item.value(), Code(Operation::kInvalid)));
}

// The items wherever their owner keeps them.
struct Request {
  Digits<5>& operation;
  Digits<7>& status;
  Digits<4>& key_number;
  SignedDigits<3>& open_mode;

  // A file-access program resets these three on its way out, so every call begins by setting them.
  void Set(Operation wanted, int key_path, OpenMode mode) const {
    operation = Code(wanted);
    key_number = key_path;
    open_mode = Code(mode);
  }

  void SetStatus(Status outcome) const { status = Code(outcome); }

  Operation GetOperation() const { return ToOperation(operation); }

  Status GetStatus() const {
    if (!std::ranges::all_of(status.view(), IsDigit)) return Status::kUnreadable;
    return static_cast<Status>(std::min(status.value(), Code(Status::kUnreadable)));
  }
};

// The items of a program that makes requests of its own.
struct RequestItems {
  Digits<5> operation;
  Digits<7> status;
  Digits<4> key_number;
  SignedDigits<3> open_mode;

  Request AsRequest() { return {operation, status, key_number, open_mode}; }
};

}  // namespace zolk
