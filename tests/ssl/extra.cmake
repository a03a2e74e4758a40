# The wrapper's sources, over the static library that every test program has.
target_sources(${program} PRIVATE ${ssl_sources})

# Hosts that link the shared libraries as an application would.
function(qor_host_test name source expected)
  add_executable(${name} ssl/${source})
  target_link_options(${name} PRIVATE LINKER:--no-as-needed)
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_test(NAME ssl.${name} COMMAND bash -c "\"$0\" 2>&1; echo status $?" $<TARGET_FILE:${name}>)
  set_tests_properties(ssl.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
endfunction()

set(system_functions "a warning\nlibssl answered\nstatus 0")
qor_host_test(host_qor_first system_host.c "${system_functions}" qor OpenSSL::SSL)
qor_host_test(host_libssl_first system_host.c "${system_functions}" OpenSSL::SSL qor)
qor_host_test(host_companion companion_host.c "^giving up: No such file[^\n]*\nstatus 1" qor-ssl)
