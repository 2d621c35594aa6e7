# The stack check on a planted tree: a core file that includes an area above its own, and one
# that includes a window header, make it fail with file and line; the same tree without them
# passes.
#   cmake -DCHECK=<CheckStack.cmake> -DWORK_DIR=<scratch folder> -P CheckStackTest.cmake
set(tree "${WORK_DIR}/planted")
file(REMOVE_RECURSE "${tree}")
file(WRITE "${tree}/platform/Text.h" "#pragma once\n")
file(WRITE "${tree}/model/Molecule.cpp" "#include \"model/Molecule.h\"\n#include \"platform/Text.h\"\n#include <vector>\n")
file(WRITE "${tree}/model/ui/Window.cpp" "#include \"app/Workspace.h\"\n")
file(WRITE "${tree}/jobs/Runner.cpp" "#include \"results/Reader.h\"\n")

function(run_check expect_failure)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(output "${out}${err}" PARENT_SCOPE)
  if(expect_failure AND result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree against the stack:\n${out}${err}")
  elseif(NOT expect_failure AND NOT result EQUAL 0)
    message(FATAL_ERROR "the check failed a tree that keeps the stack:\n${out}${err}")
  endif()
endfunction()

run_check(FALSE)

file(WRITE "${tree}/model/Planted.cpp"
     "#include \"model/Molecule.h\"\n\n#include \"jobs/GamessJobRun.h\"\n")
file(WRITE "${tree}/results/Planted.h"
     "#pragma once\n  #  include \"results/ui/OrbitalWindow.h\"\n")
run_check(TRUE)
foreach(expected "model/Planted.cpp:3:" "results/Planted.h:2:")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name ${expected}:\n${output}")
  endif()
endforeach()
foreach(innocent "Molecule.cpp" "ui/Window.cpp" "Runner.cpp")
  string(FIND "${output}" "${innocent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check named ${innocent}, which keeps the stack:\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${tree}")
message("the check fails a planted include with file and line")
