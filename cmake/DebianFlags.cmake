# The Linux program is built as Debian builds its packages: with the
# hardening flags dpkg-buildflags gives (stack protector, fortified
# functions, PIE, read-only relocations bound at start), and with the
# checkout's own folder left out of the binary, so that two checkouts of one
# commit build the same bytes. The build type keeps its say on -O and -g.
# Control-flow protection is not among Debian 12's flags: its C library's
# start files carry no IBT/SHSTK mark, so no program linked there has it.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.?|g)$")
  if(CMAKE_BUILD_TYPE STREQUAL Debug)
    # Fortified functions need the optimiser, and say so in every file.
    list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
  endif()
  if(kind STREQUAL LDFLAGS)
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()
