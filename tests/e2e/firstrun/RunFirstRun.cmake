# Plays a first launch with `korvex --headless` and checks the screens and saves:
#   cmake -DKORVEX=<binary> -DOUT=<scratch dir> -DSCRIPT=<first.txt> -P RunFirstRun.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/docs)

execute_process(COMMAND ${KORVEX} --headless --docs ${OUT}/docs --clock 1700000000 --script ${SCRIPT}
                WORKING_DIRECTORY ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first-run script failed (${rc})\nstdout:\n${out}\nstderr:\n${err}")
endif()

# The start-up lines, in order, on standard output.
foreach(line "Internet access is not available" "Created iroNvaunt Save File" "Created File" "lag en default")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "start-up did not print \"${line}\"\nstdout:\n${out}")
  endif()
endforeach()

# The pick stood over the blue start background; the home screen replaced both.
file(READ ${OUT}/pick.json pick)
foreach(name creaturePick starter1 bootBackground)
  if(NOT pick MATCHES "\"name\": *\"${name}\"")
    message(FATAL_ERROR "the pick screen has no ${name}")
  endif()
endforeach()
file(READ ${OUT}/home.json home)
foreach(name background actionButtons statsButtonTouch battleButtonTouch petSprite)
  if(NOT home MATCHES "\"name\": *\"${name}\"")
    message(FATAL_ERROR "the home screen has no ${name}")
  endif()
endforeach()
foreach(name creaturePick bootBackground)
  if(home MATCHES "\"name\": *\"${name}\"")
    message(FATAL_ERROR "${name} is still on screen after the pick")
  endif()
endforeach()

# The pick wrote the creature into slot 1 at level 5, and the first build the default background.
file(READ ${OUT}/docs/finalSave.txt record)
string(JSON creature GET "${record}" glimmet)
string(JSON level GET "${record}" level)
string(JSON bg GET "${record}" bgColor)
if(creature STREQUAL "nothing" OR NOT level EQUAL 5)
  message(FATAL_ERROR "slot 1 holds ${creature} at level ${level} after the pick")
endif()
if(NOT bg STREQUAL "colorBackgrounds/blue.png")
  message(FATAL_ERROR "bgColor is ${bg} after the first build")
endif()
if(NOT EXISTS ${OUT}/home.png)
  message(FATAL_ERROR "no screenshot of the home screen")
endif()
