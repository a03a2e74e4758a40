# The values that belong to the hardware maker or the deployer. Change one when configuring:
#   cmake --preset release -DQOR_NATIVE_VENDOR_ID=ABCD
# The code reads QOR_SOME_NAME as qor::settings::some_name.
include(${CMAKE_CURRENT_LIST_DIR}/setting.cmake)

qor_setting(QOR_SERIAL_PREFIXES texts "QR;QS;QN"
  "The two-letter prefixes that mark a port name as a reader's serial number")
qor_setting(QOR_NETWORK_SERIAL_PREFIX text "QN"
  "The serial-number prefix of the networked readers")
qor_setting(QOR_MIFARE_TRANSPORT_KEY bytes "FFFFFFFFFFFF"
  "The 6-byte key of a new MIFARE card. NDEF formatting opens its sectors with it, and sets it as key B")
qor_setting(QOR_SHARED_RAM_GUARD bytes "5AA5"
  "The two bytes that the reader checks before it enters its shared-RAM mode")
qor_setting(QOR_NATIVE_VENDOR_ID text "F055"
  "USB vendor id of the readers without an FTDI bridge: four upper-case hex digits")
qor_setting(QOR_DESFIRE_NDEF_KEY bytes "00000000000000000000000000000000"
  "The AES key (16 bytes) of the DESFire cards that the NDEF functions prepare and write")
qor_setting(QOR_REVERSED_UIDS numbers ""
  "4-byte UIDs, each read as a little-endian number, that are reported in reverse byte order")
qor_setting(QOR_BAD_SELECT_MASK number 0x00
  "The firmware checks a new bad-select limit against (limit XOR this byte) + the addend")
qor_setting(QOR_BAD_SELECT_ADDEND number 0x00
  "The byte that is added in the check of a new bad-select limit")
qor_setting(QOR_ULTRALIGHT_C_FACTORY_KEY bytes "49454D4B41455242214E4143554F5946"
  "The 2K3DES key that Ultralight C cards are delivered with: 32 hex digits")
qor_setting(QOR_TLS_TIMEOUT_MS number 30000
  "How long an HTTPS request waits to connect, for its handshake, and for more of the response")
