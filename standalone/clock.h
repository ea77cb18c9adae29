#pragma once

#include <chrono>
#include <ctime>

#include "records/fields.h"

namespace zolk::standalone {

// The local time. Every call of every program asks for it twice, so the calendar is consulted only
// when the second has changed.
class Clock {
 public:
  void Read(Date& date, Time& time) {
    using namespace std::chrono_literals;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    if (now / 1s != second_) {
      second_ = static_cast<std::time_t>(now / 1s);
      std::tm local{};
      ::localtime_r(&second_, &local);
      date_ = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
      time_of_day_ = local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec;
    }
    date = date_;
    time = Time(Join(time_of_day_, Digits<2>(now % 1s / 10ms)));
  }

 private:
  std::time_t second_ = -1;
  Date date_;
  Digits<6> time_of_day_;
};

}  // namespace zolk::standalone
