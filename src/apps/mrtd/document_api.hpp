// The document functions of the C API that write their outputs on failure too.
#pragma once

#include "apps/mrtd/bac.hpp"
#include "apps/mrtd/channel.hpp"

namespace qor::mrtd::api {

Status authenticate(Reader& reader, FixedView<kProtoKeyLength + 1> proto_key, ByteSpan ks_enc,
                    ByteSpan ks_mac, uint64_t& ssc);

// The channel comes by value but refers to the caller's counter, so the messages sent here still
// advance it.
Result<Bytes> read_file(Channel channel, FixedView<2> id, uint8_t*& file);
Result<Bytes> read_signer_certificate(Channel channel, uint8_t*& certificate, uint32_t& length);

Status group_tags(ByteView com, const uint8_t*& tags, uint8_t& count);
Result<std::string> dg1_text(char*& text, std::optional<std::string_view> separator, ByteView dg1);
Status face_image(ByteView dg2, const uint8_t*& image, uint32_t& length, int32_t& type);

struct ReportRequest {
  // A reference, so assigning to it reaches the caller although the request is passed by value.
  char*& text;
  std::optional<std::string_view> separator;
  // At 0, `text` stays null.
  uint32_t verbosity;
};

Status validate(Channel channel, std::string_view csca_folder, ReportRequest request);
Status validate(Channel channel, std::string_view csca_folder, ReportRequest request,
                uint8_t& document_integrity, uint8_t& csca_root_validity);

// The size of `json` is the capacity; `length` is set only when the text was written.
Status read_document(Reader& reader, std::span<char> json, uint32_t& length);

}  // namespace qor::mrtd::api
