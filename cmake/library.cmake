find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_package(OpenSSL 3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ftdi REQUIRED IMPORTED_TARGET libftdi1)
pkg_check_modules(nfc REQUIRED IMPORTED_TARGET libnfc)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
find_path(QOR_EXPECTED_INCLUDE tl/expected.hpp REQUIRED)

# The forwarding functions and the version script are made from the tables in api/.
set(generated ${PROJECT_BINARY_DIR}/generated)
file(GLOB_RECURSE generator_inputs CONFIGURE_DEPENDS api/*.api tools/apigen/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${generator_inputs})
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/apigen skin ${generated}
                COMMAND_ERROR_IS_FATAL ANY)
qor_write_settings(${generated}/base/settings.hpp)

add_library(qor_includes INTERFACE)
target_include_directories(qor_includes INTERFACE include src ${generated} ${QOR_EXPECTED_INCLUDE})
target_compile_definitions(qor_includes INTERFACE $<$<BOOL:${QOR_TRACE}>:QOR_TRACE>)

# One object library for each layer, and one for the generated skin.
function(qor_objects name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(qor_${name} OBJECT ${sources})
    target_link_libraries(qor_${name} PRIVATE qor_includes)
    set(objects ${objects} $<TARGET_OBJECTS:qor_${name}> PARENT_SCOPE)
  endif()
endfunction()

foreach(layer base crypto link core card iso14443_4 ndef desfire apps tls)
  qor_objects(${layer} src/${layer})
endforeach()
qor_objects(skin ${generated}/skin)
target_compile_definitions(qor_base PRIVATE QOR_VERSION_TEXT="${PROJECT_VERSION}"
  QOR_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} QOR_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  QOR_VERSION_PATCH=${PROJECT_VERSION_PATCH})
target_include_directories(qor_link SYSTEM PRIVATE ${ftdi_INCLUDE_DIRS})

set(dependencies OpenSSL::Crypto PkgConfig::nfc PkgConfig::stb ZLIB::ZLIB Threads::Threads)

# A library that exports what its generated version script names, and nothing else.
function(qor_shared_library name)
  add_library(${name} SHARED ${ARGN})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
  target_link_options(${name} PRIVATE LINKER:--version-script=${generated}/lib${name}.map
                      LINKER:-z,relro,-z,now)
  if(NOT QOR_SANITIZE)
    target_link_options(${name} PRIVATE LINKER:-z,defs)
  endif()
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION}
                        SOVERSION ${PROJECT_VERSION_MAJOR} LINK_DEPENDS ${generated}/lib${name}.map)
endfunction()

qor_shared_library(qor ${objects})
target_link_libraries(qor PRIVATE ${dependencies} PkgConfig::ftdi)

# The SSL_* names would displace libssl's in every host, so they have a library of their own.
file(GLOB ssl_sources CONFIGURE_DEPENDS src/ssl/*.cpp)
qor_shared_library(qor-ssl ${ssl_sources})
target_include_directories(qor-ssl PRIVATE src)
target_link_libraries(qor-ssl PUBLIC qor)

# The same code with its insides in reach and without libftdi1, for which tests bring a stand-in.
add_library(qor_internal STATIC EXCLUDE_FROM_ALL ${objects})
target_link_libraries(qor_internal PUBLIC qor_includes ${dependencies})
