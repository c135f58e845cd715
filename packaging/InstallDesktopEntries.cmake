# Run by `cmake --install` (and so by cpack): writes the programs' menu entries from their
# templates, with the full paths of the launcher and the programs under the prefix being
# installed to (a program outside PATH, under /opt say, still has its entry shown).
# Each entry is named by its reverse-DNS id, quizkit_id_prefix.PROGRAM.desktop.
# In: quizkit_programs, quizkit_templates, quizkit_launcher_dir, quizkit_id_prefix;
# CMAKE_INSTALL_PREFIX and DESTDIR as the install step sets them.

set(quizkit_launcher "${CMAKE_INSTALL_PREFIX}/${quizkit_launcher_dir}/quizkit-open")
# An argument of Exec that holds a blank is quoted; a quote, backquote, dollar or backslash in
# it would need escaping, and is refused instead.
if(quizkit_launcher MATCHES "[\"`$\\\\]")
  message(FATAL_ERROR "The menu entries cannot name a launcher at ${quizkit_launcher}")
endif()
if(quizkit_launcher MATCHES " ")
  set(QUIZKIT_OPEN "\"${quizkit_launcher}\"")
else()
  set(QUIZKIT_OPEN "${quizkit_launcher}")
endif()

set(QUIZKIT_BIN "${CMAKE_INSTALL_PREFIX}/bin")

set(quizkit_applications "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
foreach(program IN LISTS quizkit_programs)
  set(entry "${quizkit_applications}/${quizkit_id_prefix}.${program}.desktop")
  message(STATUS "Installing: ${entry}")
  configure_file("${quizkit_templates}/${program}.desktop.in" "${entry}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
endforeach()
