#include "tls/x509/certificate.hpp"

#include <cstdlib>
#include <string>
#include <utility>

#include "base/heap.hpp"

namespace qor::tls {
namespace {

constexpr size_t kUtcTimeSize = 13;
constexpr size_t kDateSize = 15;

void release(QOR_TLS_NAME& name) {
  for (char* text :
       {name.country, name.state, name.locality, name.organisation, name.common_name}) {
    heap_free(text);
  }
}

bool is_text(ByteView value) { return !value.empty() && std::ranges::count(value, 0) == 0; }

}  // namespace

void CertificateDeleter::operator()(tls_certificate* certificate) const {
  tls_certificate& c = *certificate;
  for (const QOR_TLS_BYTES& field :
       {c.exponent, c.public_key, c.private_key, c.serial, c.signature, c.tbs_hash, c.der, c.raw}) {
    heap_free(field.data);
  }
  for (char* text : {c.not_before, c.not_after, c.ocsp}) heap_free(text);
  for (char* name : alternative_names(c)) heap_free(name);
  heap_free(c.alternative_names);
  release(c.issuer);
  release(c.subject);
  delete certificate;
}

OwnedCertificate new_certificate() { return OwnedCertificate{new tls_certificate{}}; }

void assign_unsigned(QOR_TLS_BYTES& field, ByteView value) {
  assign(field, value.subspan(value.size() % 2 == 1 && value.front() == 0 ? 1 : 0));
}

void assign_text(char*& field, ByteView value) {
  heap_free(std::exchange(field, is_text(value) ? heap_copy(as_text(value)) : nullptr));
}

void assign_date(char*& field, ByteView value) {
  std::string date{as_text(value)};
  // RFC 5280, 4.1.2.5.1: two-digit years run from 1950 to 2049.
  if (date.size() == kUtcTimeSize) date.insert(0, date.front() >= '5' ? "19" : "20");
  const bool sound = date.size() == kDateSize && date.back() == 'Z' &&
                     date.find_first_not_of("0123456789") == kDateSize - 1;
  assign_text(field, sound ? as_bytes(date) : ByteView{});
}

void add_alternative_name(tls_certificate& certificate, ByteView name) {
  const size_t count = certificate.alternative_name_count;
  if (!is_text(name) || count == UINT16_MAX) return;
  auto* names =
      static_cast<char**>(reallocarray(certificate.alternative_names, count + 1, sizeof(char*)));
  if (!names) throw std::bad_alloc{};
  certificate.alternative_names = names;
  names[count] = heap_copy(as_text(name));
  ++certificate.alternative_name_count;
}

}  // namespace qor::tls
