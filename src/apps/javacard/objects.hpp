// Certificates and other objects in the PKI applet.
#pragma once

#include "core/reader.hpp"

namespace qor::javacard {

struct ObjectSlot {
  uint8_t type;
  uint8_t index;
};

// The applet is told `size`, which is that of `object` unless it is negative.
Status put_object(Reader& reader, ObjectSlot slot, ByteView object, int16_t size, ByteView id);
Status put_subject(Reader& reader, ObjectSlot slot, ByteView subject);
Status invalidate_object(Reader& reader, ObjectSlot slot);

// With a null `id`, fetches the identifier and gives its length. Otherwise copies the one fetched
// and gives the size of its object.
Result<uint16_t> get_object_id(Reader& reader, ObjectSlot slot, ByteSpan id);
// Fills `object` exactly.
Status get_object(Reader& reader, ObjectSlot slot, ByteSpan object);

}  // namespace qor::javacard
