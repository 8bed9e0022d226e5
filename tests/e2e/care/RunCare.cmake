# Plays the care script with `korvex --headless` and checks each screen's dump:
#   cmake -DKORVEX=<binary> -DOUT=<scratch dir> -DSCRIPT=<care.txt> -P RunCare.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/docs)

execute_process(COMMAND ${KORVEX} --headless --docs ${OUT}/docs --clock 1700000000 --script ${SCRIPT}
                WORKING_DIRECTORY ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the care script failed (${rc})\nstdout:\n${out}\nstderr:\n${err}")
endif()

function(expect_names file)
  file(READ ${OUT}/${file} dump)
  foreach(name ${ARGN})
    if(NOT dump MATCHES "\"name\": *\"${name}\"")
      message(FATAL_ERROR "${file} has no ${name}")
    endif()
  endforeach()
endfunction()

expect_names(stats.json statsCard settingsGear petSprite)
expect_names(settings.json settingsPanel fileSaveRow1 soundSwitch settingsBackButton)
expect_names(food.json foodMenu)

# The gear opened the settings once: flag-store entry 13 is set, and the tip's entry 9 too.
file(READ ${OUT}/docs/newNewSaveArra.txt flags)
string(JSON opened GET "${flags}" 12)
if(NOT opened STREQUAL "ON" AND NOT opened STREQUAL "true")
  message(FATAL_ERROR "flag-store entry 13 is ${opened} after the settings opened")
endif()
file(READ ${OUT}/docs/newSaveArray.1.1.txt values)
string(JSON tip GET "${values}" 8)
if(NOT tip STREQUAL "ON" AND NOT tip STREQUAL "true")
  message(FATAL_ERROR "value-store entry 9 is ${tip} after the settings tip")
endif()
