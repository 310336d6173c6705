# `cpack -G DEB` in the build folder makes one Debian package of everything
# that is installed: the libraries, the header, the module source, the
# demonstration with its desktop entry, and the documentation with the
# examples. The package's dependencies are worked out from the binaries.
set(CPACK_PACKAGE_NAME ekapi)
set(CPACK_PACKAGE_VENDOR EkAPI)
set(CPACK_PACKAGE_CONTACT "EkAPI developers <ekapi@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "host application for FORTRAN user programs")
set(CPACK_PACKAGE_DESCRIPTION "EkAPI gives a FORTRAN user program a window with menus, message boxes and \
input dialogs, a retained graphics display with rubber-band cursors, printing and a document file. \
The package holds the library, the header and the FORTRAN module's source, the demonstration \
program ekapi-demo and the documentation.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# Debug information stays in the build; a user program's own calls are still
# named in a fatal error.
set(CPACK_STRIP_FILES ON)
include(CPack)
