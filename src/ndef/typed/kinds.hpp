// The kinds of record whose payload is a row of text fields. The writers, the readers and the
// parser all work from this table.
#pragma once

#include "ndef/uri.hpp"

namespace qor::ndef {

struct Field {
  std::string_view marker;  // what stands before the field in the payload
  std::string_view label;   // and before it in a description
  size_t limit = 0;         // the most bytes that a writer takes
};

struct Kind {
  static constexpr size_t kMaxFields = 3;

  std::span<const Field> fields() const { return {slots, field_count()}; }
  std::string_view start() const { return slots[0].marker; }
  bool is_uri() const { return type == kUriType; }

  Field slots[kMaxFields];
  std::string_view type = kUriType;
  uint8_t tnf = kTnfWellKnown;

 private:
  size_t field_count() const {
    return 1 + std::count_if(slots + 1, std::end(slots),
                             [](const Field& field) { return !field.marker.empty(); });
  }
};

inline constexpr Kind kPhone{{{"tel:", "Phone number: ", 50}}};
inline constexpr Kind kSms{{{"sms:", "Phone number: ", 50}, {"?body=", "Message: ", 200}}};
inline constexpr Kind kEmail{{{"mailto:", "Email address: ", 50},
                              {"?subject=", "Subject: ", 50},
                              {"&body=", "Message: ", 200}}};
inline constexpr Kind kViber{{{"viber://forward?text=", "Viber message: ", 150}}};
inline constexpr Kind kWhatsapp{{{"whatsapp://send?text=", "Whatsapp message: ", 150}}};
inline constexpr Kind kSkype{{{"skype:", "Username: ", 100}, {"?", "Action: ", 4}}};
inline constexpr Kind kStreetView{{{"google.streetview:cbll=", "StreetView latitude: ", 100},
                                   {",", "StreetView longitude: ", 100}}};
inline constexpr Kind kGeoLocation{
    {{"geo:", "Location latitude: ", 100}, {",", "Location longitude: ", 100}}};
inline constexpr Kind kAddress{{{"geo:0,0?q=", "Address: ", 200}}};
inline constexpr Kind kNavigation{{{"google.navigation:q=", "Destination: ", 150}}};
inline constexpr Kind kBitcoin{{{"bitcoin:", "Bitcoin address: ", 100},
                                {"?amount=", "Amount: ", 50},
                                {"&message=", "Message: ", 150}}};

inline constexpr const Kind* kUriKinds[] = {&kPhone,    &kSms,        &kEmail,      &kViber,
                                            &kWhatsapp, &kSkype,      &kStreetView, &kGeoLocation,
                                            &kAddress,  &kNavigation, &kBitcoin};

// The status byte 2 announces UTF-8 and a language code of two letters.
inline constexpr Kind kText{{{"\2en", "Text: ", 10'000}}, "T"};
inline constexpr Kind kAndroidApp{{{"", "Package name: ", 100}}, "android.com:pkg", kTnfExternal};
// Read as one field; compose_contact() writes it.
inline constexpr Kind kContact{{{"", ""}}, "text/vcard", kTnfMedia};

inline constexpr std::string_view kWifiType = "application/vnd.wfa.wsc";
inline constexpr std::string_view kBluetoothType = "application/vnd.bluetooth.ep.oob";

}  // namespace qor::ndef
