// Any bytes as a machine-readable zone. Whatever they are, the JSON is one flat object with the
// members of its format.
#include <cstdlib>
#include <string_view>

#include <qor/mrz.h>
#include <qor/status.h>

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// Removes one character if it is among those given. On a mismatch or at the end the text stays as
// it was, so a caller can try another alternative.
bool take(std::string_view& text, std::string_view characters) {
  if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

// RFC 8259, 7, in ASCII.
void take_string(std::string_view& text) {
  require(take(text, "\""));
  while (!take(text, "\"")) {
    if (!take(text, "\\")) {
      require(!text.empty() && text.front() >= ' ');
      text.remove_prefix(1);
    } else if (!take(text, "\"\\/bfnrt")) {
      require(take(text, "u"));
      for (int i = 0; i < 4; ++i) require(take(text, "0123456789ABCDEFabcdef"));
    }
  }
}

int count_members(std::string_view json) {
  require(take(json, "{"));
  int count = 0;
  do {
    take_string(json);
    require(take(json, ":"));
    take_string(json);
    ++count;
  } while (take(json, ","));
  // Nothing may follow the closing brace, so json_length must count the text alone, without a
  // terminating null.
  require(json == "}");
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto* mrz = reinterpret_cast<const char*>(data);
  const auto length = static_cast<uint32_t>(size);
  MRTD_MRZCheck(mrz, length);
  if (size == 44) {
    uint8_t key[25];
    const QOR_STATUS made = MRTD_MRZSubjacentToMRZProtoKey(mrz, key);
    // This holds in one direction only: a line that passes the check must yield a key, while a key
    // made from a line that fails it is accepted.
    require(made == QOR_OK || MRTD_MRZSubjacentCheck(mrz) != QOR_OK);
  }
  if (size == 88 || size == 90) {
    char json[1000];
    uint32_t json_length = sizeof json;
    require(MRZDataToJSON(json, &json_length, mrz, length, nullptr, QOR_IMAGE_NONE) == QOR_OK);
    // 88 characters are two lines of 44 and give 10 members; 90 are three lines of 30 and give 11.
    require(count_members({json, json_length}) == (size == 88 ? 10 : 11));
  }
  return 0;
}
