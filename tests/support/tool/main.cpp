// virtual-reader CARD PROGRAM [ARGUMENT...]
// Runs a program against a virtual reader on a pseudo-terminal. The program gets the port name and
// the open argument before its own arguments, and its exit status is ours.
#include <cstdio>
#include <map>
#include <memory>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/cards/apdu_card.hpp"
#include "support/cards/firmware_desfire.hpp"
#include "support/cards/mifare_classic.hpp"
#include "support/cards/passport.hpp"
#include "support/cards/payment_card.hpp"
#include "support/cards/type2_tag.hpp"
#include "support/firmware.hpp"
#include "support/server.hpp"

namespace {

using namespace qor::test;

// Each name leads to a function, so just the chosen card is made. Most of the lambdas spell out
// their return type because they make a derived card, and a function pointer needs the exact type.
const std::map<std::string, std::unique_ptr<Card> (*)()> kCards = {
    {"desfire", []() -> std::unique_ptr<Card> { return std::make_unique<FirmwareDesfire>(); }},
    {"payment", []() -> std::unique_ptr<Card> { return std::make_unique<PaymentCard>(); }},
    {"plain", [] { return std::make_unique<Card>(); }},
    // Its files are in ./chip, as in tests/apps/mrtd/specimen.
    {"passport", []() -> std::unique_ptr<Card> { return std::make_unique<Passport>("chip"); }},
    {"ntag213",
     []() -> std::unique_ptr<Card> { return std::make_unique<Type2Tag>(Type2Tag::ntag213()); }},
    {"classic",
     []() -> std::unique_ptr<Card> {
       return std::make_unique<MifareClassic>(MifareClassic::classic_1k());
     }},
    {"apdu",
     []() -> std::unique_ptr<Card> {
       // The pointer keeps its derived type until the return, since add() is called on it first.
       auto card = std::make_unique<ScriptedApduCard>();
       // A SELECT by name, where 07 counts the seven bytes from D2 to the last 01. The card
       // answers with 90 00, success.
       card->add("00 A4 04 00 07 D2 76 00 00 85 01 01 00", "90 00");
       return card;
     }},
};

}  // namespace

int main(int argc, char** argv) {
  // The count is tested first, so argv[1] is there when it is looked up.
  if (argc < 3 || !kCards.contains(argv[1])) {
    std::fprintf(stderr, "usage: virtual-reader CARD PROGRAM [ARGUMENT...]\ncards:");
    for (const auto& entry : kCards) std::fprintf(stderr, " %s", entry.first.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  const auto card = kCards.at(argv[1])();
  Firmware firmware;
  firmware.present(*card);
  // Objects are destroyed in reverse order, so the server's thread has stopped before the firmware
  // and the card go.
  const Server server{firmware, Server::Link::Pty};

  // The argument list takes pointers to writable characters, so both texts are held in strings
  // that outlive the spawn.
  std::string port = server.port_name();
  std::string open_argument = kNoReset;
  std::vector<char*> arguments{argv[2], port.data(), open_argument.data()};
  // The range runs one past argc to bring along argv's closing null pointer, which posix_spawnp()
  // needs. For "virtual-reader plain prog x" the list is prog, port, open argument, x, null.
  arguments.insert(arguments.end(), argv + 3, argv + argc + 1);
  pid_t child = 0;
  int status = 0;
  // The server's thread works the reader while this one waits for the program.
  if (posix_spawnp(&child, argv[2], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child) {
    std::fprintf(stderr, "cannot run %s\n", argv[2]);
    return 127;
  }
  // A program ended by a signal has no exit status, and gives 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
