# Read by cpack for each package it makes: refuses a package that would not match
# its own contents.

# The newest changelog entry names the version being packaged.
file(STRINGS "${CPACK_NUMERIKA_ZMENY}" prvni LIMIT_COUNT 1)
if(NOT prvni MATCHES "^numerika \\(${CPACK_PACKAGE_VERSION}\\) ")
  message(FATAL_ERROR "CHANGELOG has no entry for version ${CPACK_PACKAGE_VERSION} at its top")
endif()

# The manual page names the installed templates by the configured prefix, and a
# Debian package installs into /usr.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_NUMERIKA_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "the .deb installs into /usr: configure with -DCMAKE_INSTALL_PREFIX=/usr "
                      "(now ${CPACK_NUMERIKA_PREFIX}), or make only the archive with cpack -G TGZ")
endif()
