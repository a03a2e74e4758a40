set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(NOT CMAKE_BUILD_TYPE AND NOT QOR_SANITIZE)
  set(CMAKE_BUILD_TYPE Release)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                    -Wno-missing-field-initializers -fstack-protector-strong)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# A release build is fortified at level 2, unless the flags, as a distribution's do, choose a level
# (or none) of their own: that choice stands, and a second definition would only clash with it.
foreach(language C CXX)
  set(flags "${CMAKE_${language}_FLAGS} ${CMAKE_${language}_FLAGS_RELEASE}")
  if(NOT flags MATCHES "-[DU] *_FORTIFY_SOURCE")
    set(release "$<AND:$<CONFIG:Release>,$<COMPILE_LANGUAGE:${language}>>")
    add_compile_definitions($<${release}:_FORTIFY_SOURCE=2>)
  endif()
endforeach()
if(QOR_WERROR)
  add_compile_options(-Werror)
endif()

if(QOR_SANITIZE)
  add_compile_options(-fsanitize=${QOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=${QOR_SANITIZE})
  # Clang keeps the C++ part of its sanitizer runtimes apart, and a C program that loads the library
  # needs it all the same.
  if(CMAKE_C_COMPILER_ID STREQUAL "Clang")
    add_link_options("$<$<LINK_LANGUAGE:C>:-fsanitize-link-c++-runtime;-lstdc++>")
  endif()
  # Many large test programs: linking them with the default linker takes longer than running them.
  find_program(QOR_MOLD mold)
  if(QOR_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()
if(QOR_LIBFUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
