include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS ekapi EXPORT ekapiTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${EKAPI_C_HEADER} include/ekapi_export.h ${EKAPI_F77_INCLUDE} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${EKAPI_FORTRAN_MODULE_DIR}/ekapi.mod DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT ekapiTargets NAMESPACE ekapi:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ekapi)
configure_package_config_file(cmake/ekapiConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/ekapiConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ekapi)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ekapiConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ekapiConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/ekapiConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ekapi)

# The pkg-config file finds the installation relative to itself, so that an
# installation into any prefix works as it is.
file(RELATIVE_PATH EKAPI_PC_TO_PREFIX
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(cmake/ekapi.pc.in ${CMAKE_CURRENT_BINARY_DIR}/ekapi.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ekapi.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
