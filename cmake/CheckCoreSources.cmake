# Checks on the toolkit-free sources under core/ and kinds/; fails naming each offending line.
#   -DCHECK=qt     no source includes a Qt header.
#   -DCHECK=names  no source spells a control or menu item name as a string outside the design
#                  tables: rules reach controls through the handles each design declares
#                  (core/window/control_id.hpp), so a misspelt name cannot compile.
#   -DCHECK=reads  no rule decides on what a control shows: a control's text, caption, enabled
#                  or visible state is written from the run's records and never compared or
#                  tested (the text typed into a box is read as input, never compared there).
#                  The generic window layer (core/window: an access key or a label's click
#                  skips a hidden or disabled control, as every toolkit's does) holds no rule
#                  and is passed over.
if(CHECK STREQUAL "qt")
  set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  set(skip "^$")
  set(what "Qt is included in the toolkit-free core")
elseif(CHECK STREQUAL "names")
  set(names "(Command|Label|Text|Option|Timer|Time|Image|Shape|List|Form|mnu)[A-Za-z0-9]*(\\([0-9]+\\))?")
  set(pattern "\"(${names}|monsu|jikan|seikai|fusei|perfect|taihen|syuryo|atari)\"")
  set(skip "design")
  set(what "Control names spelt outside the design tables (use the design's handles)")
elseif(CHECK STREQUAL "reads")
  set(control "(\\]|\\))\\.(text|enabled|visible)")
  set(pattern "${control}[ \t]*(==|!=)|(if|while)[ \t]*\\(!?[A-Za-z_]+(\\[[A-Za-z_:.]+\\]|\\([A-Za-z_:.]+\\))\\.(text|enabled|visible)[ \t]*(\\)|&&|\\|\\|)")
  set(skip "design|^core/window/")
  set(what "A rule decides on what a control shows (decide on the run's records instead)")
else()
  message(FATAL_ERROR "CHECK must be qt, names or reads")
endif()

file(GLOB_RECURSE files ${ROOT}/core/* ${ROOT}/kinds/*)
set(offenders "")
foreach(f IN LISTS files)
  get_filename_component(name ${f} NAME)
  file(RELATIVE_PATH rel ${ROOT} ${f})
  if(name MATCHES "${skip}" OR rel MATCHES "${skip}")
    continue()
  endif()
  file(STRINGS ${f} lines)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "${pattern}")
      list(APPEND offenders "${rel}:${n}: ${line}")
    endif()
  endforeach()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" text "${offenders}")
  message(FATAL_ERROR "${what}:\n${text}")
endif()
