# What a Linux package carries besides the program, in every language of
# po/: the menu entry, the software centres' metainfo and the manual page.
# Each is made from its English template in packaging/ and the catalogues,
# as gettext and po4a make them, so that a translator finds every text in
# the catalogue. Included by the packaging; it sets
#   QUILLION_RELEASE_EPOCH   the changelog's release time, in seconds
#   QUILLION_RELEASE_DATE    the same as YYYY-MM-DD
#   QUILLION_DESKTOP_ENTRY   <build>/packaging/org.example.quillion.desktop
#   QUILLION_METAINFO        <build>/packaging/org.example.quillion.metainfo.xml
#   QUILLION_MANUAL_PAGES    <build>/packaging/man/quillion.1.gz, then
#                            man/LANG/quillion.1.gz for each of QUILLION_LANGUAGES
# and the target desktop_files, which makes them all.
set(templates ${CMAKE_SOURCE_DIR}/packaging)
set(made ${CMAKE_BINARY_DIR}/packaging)
set(app_id org.example.quillion)

# The release's date is the changelog's, whenever and wherever it is built.
configure_file(${templates}/changelog ${CMAKE_BINARY_DIR}/generated/changelog @ONLY)
execute_process(COMMAND dpkg-parsechangelog -l ${CMAKE_BINARY_DIR}/generated/changelog -STimestamp
  OUTPUT_VARIABLE QUILLION_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(ENV{SOURCE_DATE_EPOCH} ${QUILLION_RELEASE_EPOCH})
string(TIMESTAMP QUILLION_RELEASE_DATE "%Y-%m-%d" UTC)
unset(ENV{SOURCE_DATE_EPOCH})

# msgfmt takes the languages from a folder's LINGUAS and LANG.po.
set(po_dir ${CMAKE_BINARY_DIR}/po)
string(REPLACE ";" "\n" linguas "${QUILLION_LANGUAGES}")
file(WRITE ${po_dir}/LINGUAS.new "${linguas}\n")
configure_file(${po_dir}/LINGUAS.new ${po_dir}/LINGUAS COPYONLY)
set(po_sources "")
foreach(lang IN LISTS QUILLION_LANGUAGES)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/po/${lang}.po ${po_dir}/${lang}.po SYMBOLIC)
  list(APPEND po_sources ${CMAKE_SOURCE_DIR}/po/${lang}.po)
endforeach()

set(QUILLION_DESKTOP_ENTRY ${made}/${app_id}.desktop)
add_custom_command(OUTPUT ${QUILLION_DESKTOP_ENTRY}
  COMMAND ${MSGFMT} --desktop --template=${templates}/${app_id}.desktop -d ${po_dir} -o ${QUILLION_DESKTOP_ENTRY}
  DEPENDS ${templates}/${app_id}.desktop ${po_sources} ${po_dir}/LINGUAS)

# The version, date and homepage first; msgfmt finds AppStream's rules of
# what to translate by the template's name.
set(VERSION ${PROJECT_VERSION})
set(BUILD ${QUILLION_BUILD_NUMBER})
set(DATE ${QUILLION_RELEASE_DATE})
set(HOMEPAGE https://quillion.example.org/)
configure_file(${templates}/${app_id}.metainfo.xml ${CMAKE_BINARY_DIR}/generated/${app_id}.metainfo.xml @ONLY)
set(QUILLION_METAINFO ${made}/${app_id}.metainfo.xml)
add_custom_command(OUTPUT ${QUILLION_METAINFO}
  COMMAND ${MSGFMT} --xml --template=${CMAKE_BINARY_DIR}/generated/${app_id}.metainfo.xml -d ${po_dir}
          -o ${QUILLION_METAINFO}
  DEPENDS ${CMAKE_BINARY_DIR}/generated/${app_id}.metainfo.xml ${po_sources} ${po_dir}/LINGUAS)

set(manual_page ${templates}/manual-page)
set(QUILLION_MANUAL_PAGES ${made}/man/quillion.1.gz)
add_custom_command(OUTPUT ${made}/man/quillion.1.gz
  COMMAND ${manual_page} ${templates}/quillion.1 - ${PROJECT_VERSION} ${QUILLION_RELEASE_DATE} ${made}/man/quillion.1.gz
  DEPENDS ${manual_page} ${templates}/quillion.1)
foreach(lang IN LISTS QUILLION_LANGUAGES)
  set(page ${made}/man/${lang}/quillion.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${manual_page} ${templates}/quillion.1 ${CMAKE_SOURCE_DIR}/po/${lang}.po ${PROJECT_VERSION}
            ${QUILLION_RELEASE_DATE} ${page}
    DEPENDS ${manual_page} ${templates}/quillion.1 ${CMAKE_SOURCE_DIR}/po/${lang}.po)
  list(APPEND QUILLION_MANUAL_PAGES ${page})
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${QUILLION_DESKTOP_ENTRY} ${QUILLION_METAINFO} ${QUILLION_MANUAL_PAGES})
