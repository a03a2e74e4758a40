# qor_setting(NAME KIND DEFAULT DOC) makes a cache variable and a constant in base/settings.hpp.
# KIND is text, number, bytes (hex digits), or the lists texts and numbers.
function(qor_setting name kind default doc)
  set(${name} "${default}" CACHE STRING "${doc}")
  set(value "${${name}}")
  string(REGEX REPLACE "^QOR_" "" constant ${name})
  string(TOLOWER ${constant} constant)

  if(kind STREQUAL text)
    set(line "std::string_view ${constant} = \"${value}\"")
  elseif(kind STREQUAL number)
    set(line "std::uint32_t ${constant} = ${value}")
  else()
    if(kind STREQUAL bytes)
      if(NOT value MATCHES "^([0-9A-Fa-f][0-9A-Fa-f])*$")
        message(FATAL_ERROR "${name} must be pairs of hex digits")
      endif()
      string(REGEX MATCHALL ".." value "${value}")
      list(TRANSFORM value PREPEND 0x)
      set(type std::uint8_t)
    elseif(kind STREQUAL texts)
      list(TRANSFORM value REPLACE "(.+)" "\"\\1\"")
      set(type std::string_view)
    else()
      set(type std::uint32_t)
    endif()
    list(LENGTH value count)
    list(JOIN value ", " value)
    set(line "std::array<${type}, ${count}> ${constant}{${value}}")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY qor_settings "inline constexpr ${line};\n")
endfunction()

function(qor_write_settings path)
  get_property(lines GLOBAL PROPERTY qor_settings)
  file(CONFIGURE OUTPUT ${path} @ONLY CONTENT [[
// Generated from cmake/settings.cmake.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qor::settings {
@lines@}  // namespace qor::settings
]])
endfunction()
