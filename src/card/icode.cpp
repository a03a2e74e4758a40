#include "card/icode.hpp"

#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kTagOperation{0xB5};

constexpr uint8_t kWritePassword = 1;
constexpr uint8_t kProtectPage = 2;
constexpr uint8_t kLockBlock = 3;
constexpr uint8_t kGetBlockSecurity = 4;

constexpr size_t kPasswordSize = 4;

Request request(uint8_t operation, TagAuth auth) {
  return {kTagOperation, operation, static_cast<uint8_t>(auth)};
}

Block fields(const TagPasswords& passwords) {
  Block block;
  for (const TagPassword& password : {passwords.first, passwords.second}) {
    block.padded(password.bytes, kPasswordSize).u8(password.index);
  }
  return block;
}

}  // namespace

Status write_tag_password(Reader& reader, uint8_t identifier, const TagPasswords& passwords) {
  return reader.send(request(kWritePassword, passwords.auth),
                     Block{}.u8(identifier).bytes(fields(passwords)));
}

Status protect_tag_page(Reader& reader, const TagPasswords& passwords, uint8_t page,
                        uint8_t protection) {
  return reader.send(request(kProtectPage, passwords.auth),
                     fields(passwords).u8(page).u8(protection));
}

Status lock_tag_block(Reader& reader, const TagPasswords& passwords, uint8_t block) {
  return reader.send(request(kLockBlock, passwords.auth), fields(passwords).u8(block));
}

Result<Bytes> read_block_security(Reader& reader, uint8_t first_block, uint8_t count) {
  return transact_up_to(reader, request(kGetBlockSecurity, TagAuth::None),
                        Block{}.u8(first_block).u8(count), count);
}

}  // namespace qor
