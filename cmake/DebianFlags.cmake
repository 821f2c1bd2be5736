# The Linux program is built as Debian builds its packages: with the
# hardening flags dpkg-buildflags gives (stack protector, fortified
# functions, PIE, read-only relocations bound at start), and with the
# checkout's own folder left out of the binary, so that two checkouts of one
# commit build the same bytes. The build type keeps its say on -O and -g.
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
# Control-flow protection and stack-clash checks, which Debian's flags add
# from Debian 13 on and hardening-check asks for already.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  add_compile_options(-fcf-protection -fstack-clash-protection)
endif()
