// The machine-readable zone (ICAO 9303 parts 3 to 6), as one text without line breaks.
#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::mrtd {

inline constexpr char kFiller = '<';
inline constexpr size_t kDateLength = 6;

enum class Format { Td1 = 1, Td2 = 2, Td3 = 3 };

inline constexpr size_t kTd1Length = 90;
inline constexpr size_t kTd2Length = 72;
inline constexpr size_t kTd3Length = 88;
inline constexpr size_t kTd3LineLength = 44;

std::optional<Format> format_of_length(size_t length);
// By the length and the document code.
Result<Format> detect_format(std::string_view mrz);

bool is_numeric(std::string_view text);
// 0 to 9, or MRTD_MRZ_CHECK_ERROR for a character that no zone may hold.
Result<uint8_t> check_digit(std::string_view text);
bool has_check_digit(std::string_view text, char digit);

// Each fails with MRTD_MRZ_CHECK_ERROR.
Status check_mrz(std::string_view mrz);
Status check_td1(std::string_view mrz);
Status check_td3(std::string_view mrz);
Status check_td3_lower_line(std::string_view line);

// The 24 characters that open the chip, and a terminator.
inline constexpr size_t kProtoKeyLength = 24;
using ProtoKey = Secret<kProtoKeyLength + 1>;

Result<ProtoKey> proto_key(std::string_view number, std::string_view birth,
                           std::string_view expiry);
Result<ProtoKey> proto_key_of_lower_line(std::string_view line);

}  // namespace qor::mrtd
