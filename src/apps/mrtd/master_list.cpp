/*
 * Searches a master list for certificates while holding just one of them in memory. start() reads
 * the head of the file, finds where the certificate set begins and how long it is, and leaves the
 * file there; next() then reads certificates in order until one fits the criteria. The file's own
 * position is the only cursor, so nothing else may move it between calls.
 */
#include "apps/mrtd/master_list.hpp"

#include "apps/crypto/certificate.hpp"
#include "apps/crypto/oids.hpp"
#include "base/file.hpp"

namespace qor::mrtd {
namespace {

using x509::Certificate;

constexpr size_t kHeaderSize = 1024;
constexpr size_t kReadStep = 0x10000;
constexpr ByteArray<3> kSignedDataVersion{ber::kInteger, 1, 3};
constexpr ByteArray<3> kListVersion{ber::kInteger, 1, 0};

Status step_into(ByteReader& header, std::initializer_list<ber::Tag> tags) {
  // Only the header is consumed, so the next tag is looked for inside this element.
  for (const ber::Tag tag : tags) QOR_CHECK(der::read_header(header, tag));
  return {};
}

Status expect_bytes(ByteReader& header, ByteView expected) {
  QOR_TRY(found, header.take(expected.size()));
  if (!equal(found, expected)) return fail(header.error());
  return {};
}

Result<MasterList::Extent> parse_header(ByteView bytes) {
  ByteReader header{bytes, ICAO_ML_WRONG_FORMAT};
  QOR_CHECK(step_into(header, {ber::kSequence}));  // ContentInfo
  QOR_CHECK(expect_bytes(header, oid::pkcs7_signed_data));
  QOR_CHECK(step_into(header, {ber::context(0), ber::kSequence}));  // SignedData
  QOR_CHECK(expect_bytes(header, kSignedDataVersion));
  QOR_TRY(digest_algorithms_size, der::read_header(header, ber::kSet));
  QOR_CHECK(header.skip(digest_algorithms_size));
  QOR_CHECK(step_into(header, {ber::kSequence}));  // encapContentInfo
  QOR_CHECK(expect_bytes(header, oid::icao_csca_master_list));
  QOR_CHECK(step_into(header, {ber::context(0), ber::kOctetString, ber::kSequence}));
  QOR_CHECK(expect_bytes(header, kListVersion));
  QOR_TRY(size, der::read_header(header, ber::kSet));
  // The offset is that of the first certificate, and the size covers the contents of the set
  // alone.
  return MasterList::Extent{static_cast<uint32_t>(header.position()), size};
}

// In steps, so that a false length cannot claim more memory than the file has bytes.
Status read_up_to(std::FILE* file, Bytes& buffer, size_t size) {
  while (buffer.size() < size) {
    const size_t start = buffer.size();
    const size_t count = std::min(size - start, kReadStep);
    buffer.resize(start + count);
    // One item of `count` bytes is read or the call fails, so a file that ends early is an error.
    // From an empty buffer, a size of 150000 takes steps of 65536, 65536 and 18928.
    if (std::fread(&buffer[start], count, 1, file) != 1) return fail(ICAO_ML_CAN_NOT_READ_FILE);
  }
  return {};
}

Status seek(std::FILE* file, uint32_t offset) {
  if (std::fseek(file, offset, SEEK_SET) != 0) return fail(ICAO_ML_CAN_NOT_READ_FILE);
  return {};
}

Result<bool> matches(const Certificate& certificate, const SearchCriteria& criteria) {
  struct Test {
    ByteView wanted;
    Result<ByteView> (Certificate::*get)() const;
    bool may_be_absent;
  };
  const Test tests[] = {{criteria.serial_number, &Certificate::serial_number, false},
                        {criteria.subject, &Certificate::subject, false},
                        {criteria.issuer, &Certificate::issuer, false},
                        {criteria.subject_key_id, &Certificate::subject_key_id, true},
                        {criteria.authority_key_id, &Certificate::authority_key_id, true}};
  for (const Test& test : tests) {
    // An empty criterion is not tested, so with all five empty the next certificate fits.
    if (test.wanted.empty()) continue;
    const auto found = (certificate.*test.get)();
    // An unreadable serial number or name ends the search, but a key identifier that cannot be had
    // is just a mismatch.
    if (!found && !test.may_be_absent) return fail(found.error());
    if (!found || !equal(*found, test.wanted)) return false;
  }
  return true;
}

}  // namespace

Result<MasterList> MasterList::start(std::FILE* file) {
  Bytes header;
  QOR_CHECK(seek(file, 0));
  QOR_CHECK(read_up_to(file, header, kHeaderSize));
  QOR_TRY(extent, parse_header(header));
  QOR_CHECK(seek(file, extent.offset));
  return MasterList{file, extent};
}

Result<Bytes> MasterList::next(const SearchCriteria& criteria) {
  for (Bytes certificate;;) {
    QOR_CHECK(read_certificate(certificate));
    QOR_TRY(found, matches(Certificate{certificate}, criteria));
    if (found) return certificate;
  }
}

Status MasterList::read_certificate(Bytes& certificate) {
  const long position = std::ftell(file_);
  if (position < 0) return fail(ICAO_ML_CAN_NOT_READ_FILE);
  // With offset 60 and size 3000, position 3060 leaves 0, the end of the list. The offset is
  // widened so that the sum cannot wrap at 32 bits.
  const int64_t left = int64_t{extent_.offset} + extent_.size - position;
  if (left <= 0) return fail(ICAO_ML_CERTIFICATE_NOT_FOUND);

  certificate.clear();
  QOR_CHECK(read_up_to(file_, certificate, der::kLongestHeader));
  ByteReader header{certificate, ICAO_ML_WRONG_FORMAT};
  QOR_TRY(length, der::read_header(header, ber::kSequence));
  const size_t size = header.position() + length;
  // A 4-byte header with length 1200 gives 1204. If the element were shorter than the bytes
  // already read, they would run into the next one; if it were longer than `left`, it would leave
  // the set.
  if (size < certificate.size() || size > static_cast<size_t>(left) || size > INT32_MAX) {
    return fail(ICAO_ML_WRONG_FORMAT);
  }
  return read_up_to(file_, certificate, size);
}

Result<MasterListFile> MasterListFile::open(const std::string& path) {
  File opened = open_file(path, Access::Read);
  if (!opened) return fail(ICAO_ML_CAN_NOT_OPEN_FILE);
  QOR_TRY(started, MasterList::start(opened.get()));
  // The list works on the raw pointer, so the owner of the file travels with it.
  return MasterListFile{std::move(opened), started};
}

}  // namespace qor::mrtd
