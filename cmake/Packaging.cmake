# Release packages, named from the project's version: a Debian package of
# the Linux program and a zip of the Windows one. scripts/package makes them.
set(pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(out ${CMAKE_BINARY_DIR}/packaging)
set(VERSION ${PROJECT_VERSION})
set(BUILD ${QUILLION_BUILD_NUMBER})

set(CPACK_PACKAGE_NAME quillion)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillion developers")
set(CPACK_PACKAGE_CONTACT "The Quillion developers <quillion-dev@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the action menu of the ArmA add-on Quillion")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillion shows the settings of the Quillion add-on for the game ArmA in one\n"
    "small window: which actions of the game's action menu are listed, which\n"
    "are shown permanently, and how many menu rows show at once. It saves them\n"
    "back, restores the add-on's defaults, and explains itself in a Help window.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
# Both names are set on either side, so one configure shows them both.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_FILE_NAME "quillion_${PROJECT_VERSION}-1_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb")
set(CPACK_ARCHIVE_FILE_NAME "quillion-${PROJECT_VERSION}-win64")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  configure_file(${pkg}/README-windows.txt ${out}/README.txt @ONLY NEWLINE_STYLE CRLF)
  # Our licence, and the notice for wxWidgets, which the program carries.
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE licence)
  file(READ ${pkg}/wxWidgets-notice.txt wx_notice)
  file(WRITE ${out}/LICENSE.in "${licence}${wx_notice}")
  configure_file(${out}/LICENSE.in ${out}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  # The catalogues are inside quillion.exe.
  install(TARGETS quillion RUNTIME DESTINATION .)
  install(FILES ${out}/README.txt ${out}/LICENSE.txt DESTINATION .)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillion.example.org/)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Wine's Tahoma has the metrics the window was designed with; DejaVu Sans
  # Condensed Bold draws its bold texts.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-dejavu-core")
  # wxWidgets' own texts (the command line's usage, its dialogs' words) in
  # the user's language.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wx3.2-i18n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

  include(cmake/DesktopFiles.cmake)
  # Every archive and file in it carries the release's date, so that two
  # builds of one commit, wherever they are, give the same bytes.
  file(WRITE ${out}/CPackEnvironment.cmake "set(ENV{SOURCE_DATE_EPOCH} ${QUILLION_RELEASE_EPOCH})\n")
  set(CPACK_PROJECT_CONFIG_FILE ${out}/CPackEnvironment.cmake)
  configure_file(${pkg}/changelog ${out}/changelog.Debian @ONLY)
  add_custom_command(OUTPUT ${out}/changelog.Debian.gz
    COMMAND gzip -9nf -k ${out}/changelog.Debian
    DEPENDS ${out}/changelog.Debian)
  set(package_files ${out}/changelog.Debian.gz)

  set(make_icon ${CMAKE_CURRENT_SOURCE_DIR}/resources/make_icon.py)
  foreach(size 16 32 48 64 128 256)
    set(png ${out}/quillion-${size}.png)
    add_custom_command(OUTPUT ${png} COMMAND python3 ${make_icon} --png ${size} ${png} DEPENDS ${make_icon})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quillion.png)
    list(APPEND package_files ${png})
  endforeach()
  add_custom_command(OUTPUT ${out}/quillion.svg
    COMMAND python3 ${make_icon} --svg ${out}/quillion.svg DEPENDS ${make_icon})
  list(APPEND package_files ${out}/quillion.svg)
  add_custom_target(package_files ALL DEPENDS ${package_files})

  install(TARGETS quillion RUNTIME DESTINATION bin)
  # Stripped as Debian strips its programs: also of the compiler's notes,
  # which only say which compiler built it.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/quillion\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")
  list(GET QUILLION_MANUAL_PAGES 0 manual)
  install(FILES ${manual} DESTINATION share/man/man1)
  foreach(lang IN LISTS QUILLION_LANGUAGES)
    install(FILES ${out}/man/${lang}/quillion.1.gz DESTINATION share/man/${lang}/man1)
  endforeach()
  install(FILES README.md ${pkg}/copyright ${out}/changelog.Debian.gz DESTINATION share/doc/quillion)
  install(FILES ${out}/quillion.svg DESTINATION share/icons/hicolor/scalable/apps)
  install(FILES ${QUILLION_DESKTOP_ENTRY} DESTINATION share/applications)
  install(FILES ${QUILLION_METAINFO} DESTINATION share/metainfo)
  foreach(lang IN LISTS QUILLION_LANGUAGES)
    install(FILES ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/quillion.mo DESTINATION share/locale/${lang}/LC_MESSAGES)
  endforeach()
endif()

# The portable Linux release. With QUILLION_PORTABLE (scripts/build-portable) the same files as the
# Debian package, the program linked against a static wxWidgets, go into
# quillion-<version>-linux-x86_64.tar.gz under one folder, as they lie
# below /usr: bin/quillion finds its catalogues in ../share/locale, unpacked
# anywhere. install.sh and uninstall.sh put them under ~/.local and take
# them away again; the desktop entry and the AppStream file are the ones
# the install rules above take.
if(QUILLION_PORTABLE)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME quillion-${PROJECT_VERSION}-linux-x86_64)
  # Our licence, and the notice for wxWidgets, which the program contains.
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE licence)
  file(READ ${pkg}/wxWidgets-notice.txt wx_notice)
  string(REPLACE "quillion.exe contains" "bin/quillion contains" wx_notice "${wx_notice}")
  file(WRITE ${out}/portable/LICENSE.txt "${licence}${wx_notice}")
  configure_file(${pkg}/README-linux.txt ${out}/portable/README.txt @ONLY)
  install(PROGRAMS ${pkg}/install.sh ${pkg}/uninstall.sh DESTINATION .)
  install(FILES ${out}/portable/README.txt ${out}/portable/LICENSE.txt DESTINATION .)
endif()

include(CPack)
