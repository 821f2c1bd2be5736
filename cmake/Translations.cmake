# The catalogues: one po/LANG.po per language, compiled into
# <build>/locale/LANG/LC_MESSAGES/quillion.mo, where the program finds them
# when it runs from the build tree. The languages are the po files there
# are: a new one needs no change here, in the Windows resources or in the
# package.
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(QUILLION_LANGUAGES "")
set(QUILLION_CATALOGUES "")
foreach(po IN LISTS po_files)
  get_filename_component(lang ${po} NAME_WE)
  set(dir ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES)
  add_custom_command(OUTPUT ${dir}/quillion.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${MSGFMT} --check -o ${dir}/quillion.mo ${po}
    DEPENDS ${po})
  list(APPEND QUILLION_LANGUAGES ${lang})
  list(APPEND QUILLION_CATALOGUES ${dir}/quillion.mo)
endforeach()
if(WIN32)
  # Inside the executable, as wxWidgets' resource loader looks for them:
  # a resource of type MOFILE named quillion_LANG per language. wxWidgets'
  # own texts (--help, its dialogs) come along in each of those languages
  # as wxstd_LANG, so that quillion.exe stays one file to copy: from
  # Debian's wx3.2-i18n, made from the same wxWidgets source as the
  # toolkit, and written again in UTF-8 by name, which is the one character
  # set the toolkit reads (see platform/Catalogues_win.cpp).
  find_program(MSGUNFMT msgunfmt REQUIRED)
  find_program(MSGCONV msgconv REQUIRED)
  set(resources "")
  foreach(lang IN LISTS QUILLION_LANGUAGES)
    string(APPEND resources "quillion_${lang} MOFILE \"${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/quillion.mo\"\n")
    set(system_catalogue /usr/share/locale/${lang}/LC_MESSAGES/wxstd-3.2.mo)
    if(NOT EXISTS ${system_catalogue})
      # A language wxWidgets does not speak keeps its texts in English.
      continue()
    endif()
    set(catalogue ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/wxstd.mo)
    add_custom_command(OUTPUT ${catalogue}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES
      COMMAND sh -c "${MSGUNFMT} ${system_catalogue} | ${MSGCONV} --to-code=UTF-8 | ${MSGFMT} -o ${catalogue} -"
      DEPENDS ${system_catalogue} VERBATIM)
    list(APPEND QUILLION_CATALOGUES ${catalogue})
    string(APPEND resources "wxstd_${lang} MOFILE \"${catalogue}\"\n")
  endforeach()
  if(NOT resources MATCHES "wxstd_")
    message(FATAL_ERROR "wxWidgets' catalogues are missing: install wx3.2-i18n")
  endif()
  set(QUILLION_CATALOGUES_RC ${CMAKE_BINARY_DIR}/generated/catalogues.rc)
  # Written anew only when it changes, so that a configure alone does not
  # build the executables again.
  file(WRITE ${CMAKE_BINARY_DIR}/generated/catalogues.rc.new "${resources}")
  configure_file(${CMAKE_BINARY_DIR}/generated/catalogues.rc.new ${QUILLION_CATALOGUES_RC} COPYONLY)
endif()
add_custom_target(catalogues ALL DEPENDS ${QUILLION_CATALOGUES})
