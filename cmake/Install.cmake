# The installed program looks for its assets in ../share/morvath.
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

install(TARGETS morvath RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${asset_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvath PATTERN fonts EXCLUDE)

# The fonts stay the system's: the installed game links to the files that it was built with.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font-links)
foreach(font ${TEXT_FONT} ${FALLBACK_FONT} ${EMOJI_FONT})
  cmake_path(GET font FILENAME name)
  file(CREATE_LINK ${font} ${CMAKE_BINARY_DIR}/font-links/${name} SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/font-links/${name} DESTINATION ${CMAKE_INSTALL_DATADIR}/morvath/fonts)
endforeach()

install(FILES packaging/morvath.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${MORVATH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES assets/art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME morvath.svg)

set(CPACK_PACKAGE_NAME morvath)
set(CPACK_PACKAGE_VENDOR "The Morvath developers")
set(CPACK_PACKAGE_CONTACT "The Morvath developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-taking card game against three computer players")
string(JOIN " " CPACK_PACKAGE_DESCRIPTION "Bid the tricks that you will take, with spades as trumps, over five rounds;"
            "win coins, rise in level and move up to richer tables.")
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
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
include(CPack)
