// A certificate or a private key, in the C record that a chain check of the application reads.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <qor/lowlevel/tls_types.h>

#include "base/bytes.hpp"
#include "base/heap.hpp"

namespace qor::tls {

struct CertificateDeleter {
  void operator()(tls_certificate* certificate) const;
};

using OwnedCertificate = std::unique_ptr<tls_certificate, CertificateDeleter>;
using SharedCertificate = std::shared_ptr<tls_certificate>;
using Certificates = std::vector<SharedCertificate>;

OwnedCertificate new_certificate();

inline ByteView view(const QOR_TLS_BYTES& field) { return {field.data, field.length}; }
inline std::string_view view(const char* text) { return text ? text : ""; }
inline std::span<char* const> alternative_names(const tls_certificate& certificate) {
  return {certificate.alternative_names, certificate.alternative_name_count};
}

// Each of these wipes what the field held.

// A heap copy for VXFree(), or null for no bytes.
template <class Length>
void assign(uint8_t*& data, Length& length, ByteView value) {
  heap_free(std::exchange(data, value.empty() ? nullptr : heap_copy(value)));
  length = static_cast<Length>(value.size());
}
inline void assign(QOR_TLS_BYTES& field, ByteView value) {
  assign(field.data, field.length, value);
}

// Without the 0 byte in front that makes an even length odd.
void assign_unsigned(QOR_TLS_BYTES& field, ByteView value);
// A text with a 0 byte inside gives null: cut short there, it could pass for another name.
void assign_text(char*& field, ByteView value);
// A UTCTime or a GeneralizedTime, as YYYYMMDDHHMMSSZ. Anything else gives null.
void assign_date(char*& field, ByteView value);

void add_alternative_name(tls_certificate& certificate, ByteView name);

}  // namespace qor::tls
