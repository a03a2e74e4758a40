// A reader that expects literal bytes and answers with literal bytes.
#pragma once

#include <deque>

#include "support/device.hpp"

namespace qor::test {

class Script : public Device {
 public:
  // Adds steps. After ">" come the bytes that the host must send, after "<" those it is answered
  // with, both written as for bytes():
  //   "> 55 10 AA 00 00 00 F6  < DE 10 ED 05 00 00 ck  21 00 15 D1 ck"
  void add(std::string_view steps);

  // Empty when the host has sent all that was expected and nothing else. Starts afresh.
  std::string finish();

 private:
  struct Step {
    Data expected;
    Data answer;
  };

  void on_bytes(DataView data) override;

  std::deque<Step> steps_;
  Data received_;
};

// The steps of the usual exchanges, in hex words. `request` is "CODE PAR0 PAR1"; `block` and `data`
// go without their checksums; lengths are counted here.

// "> 55 CODE AA length PAR0 PAR1 ck", and with a block "< AC CODE CA ... > block ck".
std::string asks(std::string_view request, std::string_view block = "");
// "< DE CODE ED length VAL0 VAL1 ck data ck", where `response` is "CODE" or "CODE VAL0 VAL1".
std::string answers(std::string_view response, std::string_view data = "");
// "< EC ERROR CE 00 00 00 ck"
std::string refuses(std::string_view error);

}  // namespace qor::test
