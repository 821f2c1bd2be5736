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
add_custom_target(catalogues ALL DEPENDS ${QUILLION_CATALOGUES})

if(WIN32)
  # Inside the executable, as wxWidgets' resource loader looks for them:
  # a resource of type MOFILE named quillion_LANG per language.
  set(resources "")
  foreach(lang IN LISTS QUILLION_LANGUAGES)
    string(APPEND resources "quillion_${lang} MOFILE \"${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/quillion.mo\"\n")
  endforeach()
  set(QUILLION_CATALOGUES_RC ${CMAKE_BINARY_DIR}/generated/catalogues.rc)
  # Written anew only when it changes, so that a configure alone does not
  # build the executables again.
  file(WRITE ${CMAKE_BINARY_DIR}/generated/catalogues.rc.new "${resources}")
  configure_file(${CMAKE_BINARY_DIR}/generated/catalogues.rc.new ${QUILLION_CATALOGUES_RC} COPYONLY)
endif()
