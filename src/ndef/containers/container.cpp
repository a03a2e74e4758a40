#include "ndef/containers/container.hpp"

#include "ndef/containers/mifare.hpp"
#include "ndef/containers/type2.hpp"
#include "ndef/containers/type4.hpp"

namespace qor::ndef {

Result<std::unique_ptr<Container>> container_for(Reader& reader, uint8_t card_type) {
  if (Type2Tag::serves(card_type)) return std::make_unique<Type2Tag>(reader, card_type);
  if (MifareCard::serves(card_type)) return std::make_unique<MifareCard>(reader, card_type);
  if (Type4Tag::serves(card_type)) return std::make_unique<Type4Tag>(reader);
  return fail(QOR_NDEF_UNSUPPORTED_CARD_TYPE);
}

Image image_of(uint8_t card_type, ByteView area) {
  return {area, MifareCard::serves(card_type) ? MifareCard::kAreaAddress : Type2Tag::kAreaAddress};
}

}  // namespace qor::ndef
