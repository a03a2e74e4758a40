/*
 * Models a DESFire card behind the reader's own commands for applications, keys and files, and
 * also answers ISO SELECT and READ BINARY sent as APDUs. Both ways work on the same `applications`
 * map, so a file written by a reader command can be read back by APDU. Operations refuse by
 * throwing a CardStatus, which outcome() turns into the report; most of them check the key in the
 * command through authenticate() before they change anything. Reads and writes move their data in
 * pieces before that report.
 */
#include "support/cards/firmware_desfire.hpp"

#include <algorithm>

namespace qor::test {
namespace {

// Thrown as exceptions and sent as two bytes, low byte first: 3001 is 0x0BB9 and goes out as B9
// 0B.
enum CardStatus : std::uint32_t {
  kSuccess = 3001,
  kOutOfMemory = 0xC0E,
  kNoSuchApplication = 0xCA0,
  kWrongKey = 0xCAE,
  kOutOfBounds = 0xCBE,
  kDuplicate = 0xCDE,
  kNoSuchFile = 0xCF0,
};

// A write command's block may already carry file data, which starts at this offset.
constexpr std::size_t kWriteHeaderSize = 29;
constexpr std::size_t kReadPieceSize = 100;
constexpr std::uint32_t kExecTime = 12;

std::uint32_t field(const Call& call, std::size_t offset, std::size_t width) {
  return le_value(slice(call.block, offset, width));
}

std::uint32_t aid_of(const Call& call) { return field(call, 18, 3); }

// The report, and after a success the operation's data.
Data outcome(const std::function<Data()>& operation) {
  // The operation's data follows the four report bytes only on success; a refusal sends those four
  // alone. Only a CardStatus is caught, so other exceptions pass through.
  try {
    const Data data = operation();
    return le_bytes(kSuccess, 2) + le_bytes(kExecTime, 2) + data;
  } catch (const CardStatus& refusal) {
    return le_bytes(refusal, 2) + le_bytes(kExecTime, 2);
  }
}

}  // namespace

void FirmwareDesfire::install(Firmware& firmware) {
  // The APDU commands are registered here, and without them respond() would never be reached.
  ApduCard::install(firmware);
  const auto serve = [&](std::uint8_t code, std::function<Data(const Call&)> operation) {
    // The operation is moved into the handler, which is called long after `serve` and its
    // parameter are gone.
    firmware.on(code, [&firmware, run = std::move(operation)](const Call& call) {
      firmware.answer(call, outcome([&] { return run(call); }));
    });
  };
  serve(0x84, [this](const Call& call) { return create_application(call); });
  serve(0x85, [this](const Call& call) { return create_file(call); });
  serve(0x86, [this](const Call& call) { return change_key(call); });
  serve(0x8C, [this](const Call& call) { return format(call); });
  serve(0x8D, [this](const Call&) { return le_bytes(static_cast<unsigned>(free_memory()), 4); });
  firmware.on(0x83, [this, &firmware](const Call& call) { read(firmware, call); });
  firmware.on(0x82, [this, &firmware](const Call& call) {
    write(firmware, call,
          slice(call.block, kWriteHeaderSize, call.block.size() - kWriteHeaderSize));
  });
}

FirmwareDesfire::Application& FirmwareDesfire::application(std::uint32_t aid) {
  if (!applications.contains(aid)) throw kNoSuchApplication;
  return applications.at(aid);
}

FirmwareDesfire::Application& FirmwareDesfire::authenticate(const Call& call, std::uint32_t aid) {
  Application& found = application(aid);
  // A key change carries two key types in par0, with the current one in the lowest two bits; the
  // other commands have it in bits 4 and 5, so 0x20 there means type 2.
  const int key_type = (call.code == 0x86 ? call.par0 : call.par0 >> 4) & 3;
  if (key_type != found.key_type || slice(call.block, 2, 16) != found.key) throw kWrongKey;
  return found;
}

std::size_t FirmwareDesfire::free_memory() const {
  // Only file contents count against the memory; applications themselves cost nothing.
  std::size_t left = memory;
  for (const auto& entry : applications) {
    for (const auto& file : entry.second.files) left -= file.second.contents.size();
  }
  return left;
}

Data FirmwareDesfire::change_key(const Call& call) {
  // The old key must match before the new one replaces it. A par0 of 0x06 holds the current type 2
  // in its low bits and the new type 1 above them.
  Application& changed = authenticate(call, aid_of(call));
  changed.key_type = call.par0 >> 2;
  changed.key = slice(call.block, 22, 16);
  return {};
}

Data FirmwareDesfire::format(const Call& call) {
  authenticate(call, 0);
  // Application 0 stays, along with its key, and every higher number goes with its files.
  applications.erase(applications.upper_bound(0), applications.end());
  return {};
}

Data FirmwareDesfire::create_application(const Call& call) {
  // The key of application 0 is needed only when byte 21 says so.
  if (field(call, 21, 1) != 0) authenticate(call, 0);
  Application created{static_cast<std::uint8_t>(call.par0 & 0x0F)};
  if ((call.par0 & 0xC0) == 0xC0) created.df_name = slice(call.block, 27, field(call, 26, 1));
  // emplace() leaves an existing application as it was, so a duplicate does no harm to its files.
  if (!applications.emplace(aid_of(call), created).second) throw kDuplicate;
  return {};
}

Data FirmwareDesfire::create_file(const Call& call) {
  Application& parent = authenticate(call, aid_of(call));
  const std::size_t size = field(call, 24, 4);
  // Comes before the search for a duplicate, so a number in use with too large a size is refused
  // for lack of memory.
  if (size > free_memory()) throw kOutOfMemory;
  const File file{Data(size), field(call, 22, 2), call.par0 & 0x80 ? field(call, 30, 2) : 0};
  if (!parent.files.emplace(call.block[21], file).second) throw kDuplicate;
  return {};
}

std::span<std::uint8_t> FirmwareDesfire::file_range(const Call& call, bool reading) {
  auto& files = application(aid_of(call)).files;
  const auto file = files.find(call.block.at(22));
  if (file == files.end()) throw kNoSuchFile;
  // Reading goes without a key when the top four bits of the rights are E, as in 0xE000; writing
  // needs the key whatever the rights. A missing application or file is reported before a wrong
  // key.
  if (!reading || file->second.rights >> 12 != 0xE) authenticate(call, aid_of(call));

  const std::size_t offset = field(call, 24, 2), length = field(call, 26, 2);
  // Refuses the whole range when it passes the end: offset 90 with length 20 fails in a file of
  // 100 bytes. The span points into the stored file, so a write through it is lasting.
  if (offset + length > file->second.contents.size()) throw kOutOfBounds;
  return std::span{file->second.contents}.subspan(offset, length);
}

void FirmwareDesfire::read(Firmware& firmware, const Call& call) {
  const Data report = outcome([&] {
    // 250 bytes go out as 100, 100 and 50. file_range() throws before the first piece, so a
    // refused read sends only DD and the report.
    for (DataView rest = file_range(call, true); !rest.empty();) {
      const std::size_t size = std::min(rest.size(), kReadPieceSize);
      firmware.send(Data{0x00, static_cast<std::uint8_t>(size)} + slice(rest, 0, size));
      rest = rest.subspan(size);
    }
    return Data{};
  });
  firmware.send(Data{0xDD});
  firmware.answer(call, report);
}

void FirmwareDesfire::write(Firmware& firmware, const Call& call, const Data& so_far) {
  // Asks with AD until the length in the header is reached; the host then sends one length byte
  // and that many bytes. Call and data are captured by value because the handlers run later. The
  // target is checked only once everything has arrived.
  if (so_far.size() < field(call, 26, 2)) {
    firmware.send(Data{0xAD});
    return firmware.expect(1, [this, &firmware, call, so_far](const Data& length) {
      firmware.expect(length[0], [this, &firmware, call, so_far](const Data& piece) {
        write(firmware, call, so_far + piece);
      });
    });
  }
  firmware.send(Data{0xDD});
  firmware.answer(call, outcome([&] {
                    const auto range = file_range(call, false);
                    // Bytes beyond the announced length are dropped, so the copy cannot pass the
                    // end of the range.
                    std::ranges::copy(slice(so_far, 0, range.size()), range.begin());
                    return Data{};
                  }));
}

Data FirmwareDesfire::select(const CommandApdu& command) {
  // Happens first, so a failed SELECT or the choice of an application leaves no file selected.
  selected_file_.reset();
  for (const auto& [aid, candidate] : applications) {
    if (command.p1 != 0x04 || candidate.df_name != command.data) continue;
    selected_application_ = aid;
    return sw(0x9000);
  }
  for (const auto& [number, file] : applications.at(selected_application_).files) {
    // The command gives the identifier high byte first, so it is reversed for the comparison: E1
    // 04 matches 0xE104. Only files of the selected application are searched.
    if (Data{command.data.rbegin(), command.data.rend()} != le_bytes(file.iso_id, 2)) continue;
    selected_file_ = number;
    return sw(0x9000);
  }
  return sw(0x6A82);
}

Data FirmwareDesfire::respond(const Data& command) {
  const auto apdu = CommandApdu::parse(command);
  if (!apdu) return sw(0x6700);
  if (apdu->ins == 0xA4) return select(*apdu);
  if (apdu->ins != 0xB0) return sw(0x6D00);
  if (!selected_file_) return sw(0x6986);

  const Data& contents = applications.at(selected_application_).files.at(*selected_file_).contents;
  // A read past the end is refused, not shortened: an Le of 00 asks for 256 bytes and fails on a
  // file of 32.
  if (apdu->p1p2() + apdu->ne > contents.size()) return sw(0x6B00);
  return slice(contents, apdu->p1p2(), apdu->ne) + sw(0x9000);
}

}  // namespace qor::test
