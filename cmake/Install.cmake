# The installed program looks for its assets in ../share/games/morvath, apart from the player's data.
include(GNUInstallDirs)

# Where the game's pages are published, with the screenshots of docs/screenshots under /screenshots/. The
# component id is this host reversed. The default is a reserved name, for builds that nobody publishes.
set(MORVATH_HOMEPAGE "https://morvath.example" CACHE STRING "The address of the game's home page")
string(REGEX REPLACE "^https://([^/:]+).*$" "\\1" homepage_host "${MORVATH_HOMEPAGE}")
if(homepage_host STREQUAL MORVATH_HOMEPAGE OR NOT homepage_host MATCHES "\\.")
  message(FATAL_ERROR "MORVATH_HOMEPAGE must be an https address with a domain name: ${MORVATH_HOMEPAGE}")
endif()
string(REGEX REPLACE "/+$" "" MORVATH_HOMEPAGE "${MORVATH_HOMEPAGE}")
string(REPLACE "." ";" host_labels "${homepage_host}")
list(REVERSE host_labels)
list(JOIN host_labels "." reversed_host)
string(TOLOWER "${reversed_host}" reversed_host)
set(MORVATH_APP_ID ${reversed_host}.Morvath)
configure_file(packaging/morvath.metainfo.xml.in ${CMAKE_BINARY_DIR}/${MORVATH_APP_ID}.metainfo.xml @ONLY)

# Debian keeps games apart from the other programs.
set(MORVATH_GAMES_DIR games)
set(MORVATH_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/games/morvath)
install(TARGETS morvath RUNTIME DESTINATION ${MORVATH_GAMES_DIR})
install(DIRECTORY ${asset_dir}/ DESTINATION ${MORVATH_ASSETS_DIR} PATTERN fonts EXCLUDE)

# The fonts stay the system's: the installed game links to the files that it was built with.
configure_file(cmake/Installed.cmake.in ${CMAKE_BINARY_DIR}/Installed.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/Installed.cmake)

# The package's documents: its copyright from the licences that the game shows, its history and its manual.
string(TOLOWER "${homepage_host}" contact_host)
set(MORVATH_CONTACT "The Morvath developers <maintainer@${contact_host}>")
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
# Each kind of shipped file is named, so that one without an entry shows; the fonts have entries of their own.
set(own_files games/morvath/art/* games/morvath/data/* games/morvath/pages/* games/morvath/sounds/*
              games/morvath/settings.json applications/* metainfo/* icons/* doc/morvath/* man/man6/*)
list(TRANSFORM own_files PREPEND usr/${CMAKE_INSTALL_DATADIR}/)
list(JOIN own_files " " own_files)
add_custom_command(
  OUTPUT ${doc_dir}/copyright COMMENT "Writing the copyright file" VERBATIM
  DEPENDS assets/data/licences.json cmake/Copyright.cmake
  COMMAND ${CMAKE_COMMAND} -DLICENCES=${CMAKE_SOURCE_DIR}/assets/data/licences.json -DOUTPUT=${doc_dir}/copyright
          -DCONTACT=${MORVATH_CONTACT} -DHOMEPAGE=${MORVATH_HOMEPAGE} -DPROGRAM=usr/${MORVATH_GAMES_DIR}/morvath
          -DASSETS=usr/${MORVATH_ASSETS_DIR} "-DOWN=${own_files}" -P ${CMAKE_SOURCE_DIR}/cmake/Copyright.cmake)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
foreach(document ${CMAKE_BINARY_DIR}/changelog ${CMAKE_SOURCE_DIR}/packaging/morvath.6)
  cmake_path(GET document FILENAME name)
  add_custom_command(OUTPUT ${doc_dir}/${name}.gz DEPENDS ${document} COMMENT "Compressing ${name}" VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E copy ${document} ${doc_dir}/${name}
                     COMMAND gzip -9nf ${doc_dir}/${name})
endforeach()
add_custom_target(documents ALL DEPENDS ${doc_dir}/copyright ${doc_dir}/changelog.gz ${doc_dir}/morvath.6.gz)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvath)
install(FILES ${doc_dir}/morvath.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${CMAKE_BINARY_DIR}/${MORVATH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES assets/art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME morvath.svg)

set(CPACK_PACKAGE_NAME morvath)
set(CPACK_PACKAGE_VENDOR "The Morvath developers")
set(CPACK_PACKAGE_CONTACT ${MORVATH_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-taking card game against three computer players")
# Lines of at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION "Bid the tricks that you will take, with spades as trumps, over five"
            "rounds; win coins, rise in level and move up to richer tables.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY morvath)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MORVATH_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that the program links: the three that it opens when it first needs them, and the
# fonts that it links to. Without a browser or certificates only links and secure addresses fail.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libcurl4, libsdl2-mixer-2.0-0, libssl3, fonts-quicksand, fonts-dejavu-core, fonts-noto-color-emoji")
# The message box that says why a start failed draws in the X server's own fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates, xfonts-base")
include(CPack)
