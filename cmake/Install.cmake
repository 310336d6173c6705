# Installing EkAPI for the programmers who build user programs with it: the
# libraries, the header and the FORTRAN module's source, the linker script
# behind -lekapi, the pkg-config files and the CMake package.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS ekapi_shared LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_SKIP)
install(TARGETS ekapi_static ekapi_main ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${EKAPI_HEADER_FILES} ${EKAPI_MODULE_SOURCE} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# libekapi.so is a linker script, as libc.so is: -lekapi links the main
# program and the shared library, and names a Flang PROGRAM unit.
configure_file(cmake/libekapi.so.in ${CMAKE_CURRENT_BINARY_DIR}/install/libekapi.so @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/install/libekapi.so DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The CMake package. It compiles the module in the user's project, with the
# project's own FORTRAN compiler.
cmake_path(GET EKAPI_MODULE_SOURCE FILENAME EKAPI_MODULE_FILE)
configure_package_config_file(cmake/ekapiConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/install/ekapiConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ekapi
  PATH_VARS CMAKE_INSTALL_INCLUDEDIR CMAKE_INSTALL_LIBDIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/install/ekapiConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/install/ekapiConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/install/ekapiConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ekapi)

# The pkg-config files find the installation relative to themselves, so that
# an installation into any prefix works as it is: ekapi (the shared library),
# ekapi-flang (added when LLVM Flang links) and ekapi-static.
file(RELATIVE_PATH EKAPI_PC_TO_PREFIX
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
foreach(pc ekapi ekapi-flang ekapi-static)
  configure_file(cmake/${pc}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/install/${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/install/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

install(FILES CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The examples beside the manual whose gallery shows them, each with its
# script: hello as a start for the user's own program, and the gallery's.
set(example_files examples/hello.f90 examples/hello.script)
foreach(example ${EKAPI_GALLERY})
  list(APPEND example_files examples/${example}.f90 examples/${example}.script)
endforeach()
install(FILES ${example_files} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
