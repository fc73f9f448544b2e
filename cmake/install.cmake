# What `cmake --install` puts where, and the Debian package that CPack makes
# of it (`make package`).

include(GNUInstallDirs)

# Debian keeps games in /usr/games; elsewhere, and under a prefix such as
# ~/.local, the programs belong with the others in bin. The package preset
# sets "games".
set(HAHMOT_INSTALL_GAMESDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where the programs are installed, relative to the prefix (Debian: games)")
set(HAHMOT_PACKAGE_MAINTAINER "hahmot-työryhmä <hahmot@example.org>" CACHE STRING
    "The Debian package's maintainer, as \"Name <address>\"")

install(TARGETS hahmot-ag hahmot-ho RUNTIME DESTINATION "${HAHMOT_INSTALL_GAMESDIR}")
install(TARGETS hahmot-web RUNTIME DESTINATION "${HAHMOT_INSTALL_GAMESDIR}")

# The man pages as man/CMakeLists.txt made them.
install(FILES "${PROJECT_BINARY_DIR}/man/hahmot-ag.6" "${PROJECT_BINARY_DIR}/man/hahmot-ho.6"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${PROJECT_BINARY_DIR}/man/hahmot-web.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# hahmot-ho's file is a link to hahmot-ag's, and is installed as one.
install(FILES completion/hahmot-ag completion/hahmot-ho
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")
install(FILES completion/hahmot-web DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")

# The package step turns the installed tree into Debian's form in CPack's
# staging directory (cmake/debian_docs.cmake): compressed man pages, the
# changelog and the machine-readable copyright. A plain install stays as it is.
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/debian_docs.cmake")
set(CPACK_HAHMOT_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_HAHMOT_MANDIR "${CMAKE_INSTALL_MANDIR}")
set(CPACK_HAHMOT_DOCDIR "${CMAKE_INSTALL_DOCDIR}")

# The package's version is the project's; Debian also reads one from the
# changelog's top entry, so the two must agree.
file(STRINGS packaging/changelog changelog_top LIMIT_COUNT 1)
string(REGEX REPLACE "^hahmot \\(([^)]*)\\).*" "\\1" changelog_version "${changelog_top}")
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's top entry is version ${changelog_version}, "
                      "project() gives ${PROJECT_VERSION}: give the changelog an entry for it")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hahmot)
set(CPACK_PACKAGE_VENDOR hahmot-työryhmä)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character generator for a fantasy role-playing game")
# Read here rather than named by CPACK_PACKAGE_DESCRIPTION_FILE, which CPack
# escapes as XML ("game&apos;s").
file(READ packaging/description CPACK_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/description)
set(CPACK_PACKAGE_CONTACT "${HAHMOT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Directories the package creates are 0755 whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
