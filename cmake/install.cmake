include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QOR_UDEV_RULES_DIR lib/udev/rules.d CACHE STRING "Where the udev rules are installed")
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qor)

# The companion finds libqor beside itself, whatever the prefix. It sits beside it in the build
# folder too, so it is linked with that path there already: its bytes then name no folder, and the
# install copies them as they are.
set_target_properties(qor-ssl PROPERTIES INSTALL_RPATH $ORIGIN BUILD_WITH_INSTALL_RPATH ON
                      EXPORT_NAME ssl)
install(TARGETS qor qor-ssl EXPORT qor INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/qor TYPE INCLUDE)

install(EXPORT qor NAMESPACE qor:: FILE qor-config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(qor-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qor-config-version.cmake DESTINATION ${package_dir})

# Relative to the file itself, because `cmake --install --prefix` may choose the prefix later.
set(pkgconfig_dir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH include_from_pkgconfig ${pkgconfig_dir} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
foreach(library qor qor-ssl)
  configure_file(packaging/${library}.pc.in ${library}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${library}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

string(TOLOWER ${QOR_NATIVE_VENDOR_ID} native_vendor_id)
configure_file(packaging/70-qor.rules.in 70-qor.rules @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/70-qor.rules DESTINATION ${QOR_UDEV_RULES_DIR})

install(FILES LICENSE TYPE DOC)
