# The hardening flags Debian builds its packages with: fortified libc calls, stack protector,
# format-string checks, read-only relocations bound at start. Taken from dpkg-buildflags when it
# is there (with every hardening feature on, bindnow included), so that they follow Debian's
# choice; otherwise the same flags are named here. Optimisation and debug information stay the
# build type's, and the flags go only into optimised builds (Release, RelWithDebInfo): fortified
# calls need optimisation.
#
# Builds with sanitizers (a -fsanitize in CMAKE_CXX_FLAGS) and the fuzz targets get none:
# AddressSanitizer checks every access itself, and a fortified call would stop a bad copy before
# it could report where the copy came from.

option(QUIZKIT_HARDENING "Build the installed programs with Debian's hardening flags" ON)

# The flags, as lists: quizkit_hardening_flags(CPPFLAGS CXXFLAGS LDFLAGS).
function(quizkit_hardening_flags out_cppflags out_cxxflags out_ldflags)
  find_program(QUIZKIT_DPKG_BUILDFLAGS dpkg-buildflags)
  mark_as_advanced(QUIZKIT_DPKG_BUILDFLAGS)
  if(NOT QUIZKIT_DPKG_BUILDFLAGS)
    set(${out_cppflags} -D_FORTIFY_SOURCE=2 PARENT_SCOPE)
    set(${out_cxxflags} -fstack-protector-strong -Wformat -Werror=format-security PARENT_SCOPE)
    set(${out_ldflags} -Wl,-z,relro -Wl,-z,now PARENT_SCOPE)
    return()
  endif()
  foreach(flag CPPFLAGS CXXFLAGS LDFLAGS)
    # -g and -O2 are left to the build type; the maps of source paths (reproducible builds)
    # would name the folder cmake runs in, not the sources.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env
              "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
              "DEB_${flag}_MAINT_STRIP=-g -O2"
              ${QUIZKIT_DPKG_BUILDFLAGS} --get ${flag}
      OUTPUT_VARIABLE value
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(value UNIX_COMMAND "${value}")
    string(TOLOWER ${flag} name)
    set(${out_${name}} ${value} PARENT_SCOPE)
  endforeach()
endfunction()

# Builds the TARGETs and every library of this project they link with the flags:
# quizkit_harden(TARGET...). What only the tests build stays as the build type makes it.
function(quizkit_harden)
  if(NOT QUIZKIT_HARDENING OR QUIZKIT_FUZZ OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
  endif()
  quizkit_hardening_flags(cppflags cxxflags ldflags)
  string(REPLACE ";" " " shown "${cppflags};${cxxflags};${ldflags}")
  message(STATUS "Hardening flags of the installed programs' optimised builds: ${shown}")
  set(optimised "$<CONFIG:Release,RelWithDebInfo>")
  set(pending ${ARGN})
  set(done "")
  while(pending)
    list(POP_FRONT pending target)
    if(NOT TARGET "${target}")
      continue() # a flag, a system library or a generator expression
    endif()
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
      set(target ${aliased})
    endif()
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    if(target IN_LIST done OR imported OR type STREQUAL INTERFACE_LIBRARY)
      continue()
    endif()
    list(APPEND done ${target})
    target_compile_options(${target} PRIVATE "$<${optimised}:${cppflags};${cxxflags}>")
    if(type MATCHES "EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY")
      target_link_options(${target} PRIVATE "$<${optimised}:${ldflags}>")
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
endfunction()
