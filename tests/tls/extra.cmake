target_link_libraries(${program} PRIVATE OpenSSL::SSL)
target_compile_definitions(${program} PRIVATE QOR_HTTPS_GET="$<TARGET_FILE:https_get>")
add_dependencies(${program} https_get)
