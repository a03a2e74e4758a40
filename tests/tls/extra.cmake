target_link_libraries(${program} PRIVATE OpenSSL::SSL)
# wiping_test.cpp looks into each buffer as it is released.
target_link_options(${program} PRIVATE LINKER:--wrap=free)
# record_test.cpp counts the blocks that a MAC hashes.
target_link_options(${program} PRIVATE LINKER:--wrap=EVP_MAC_update,--wrap=EVP_MAC_final)
target_compile_definitions(${program} PRIVATE QOR_HTTPS_GET="$<TARGET_FILE:https_get>")
add_dependencies(${program} https_get)
