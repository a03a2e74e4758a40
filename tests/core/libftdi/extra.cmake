# The real libftdi1: here the stand-in is for libusb, one layer further down.
set_property(TARGET ${program} PROPERTY LINK_LIBRARIES qor_support PkgConfig::ftdi GTest::gtest_main)
