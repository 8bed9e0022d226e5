# Runs one scripted offline fight with `korvex --headless` and checks the saves it leaves:
#   cmake -DKORVEX=<binary> -DOUT=<scratch dir> -DSCRIPT=<fight.txt> -P RunFight.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/docs)
set(common --headless --docs ${OUT}/docs --clock 1700000000)

# A first run creates the three save files; then slot 1 gets a creature ready to fight and
# both battle tips count as shown, so no alert waits for an answer.
execute_process(COMMAND ${KORVEX} ${common} --frames 2 RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "korvex did not start (${rc}): ${err}")
endif()
file(READ ${OUT}/docs/finalSave.txt record)
string(JSON record SET "${record}" glimmet "\"pyrondel\"")
string(JSON record SET "${record}" level 6)
string(JSON record SET "${record}" EXP 0)
string(JSON record SET "${record}" hunger 4)
string(JSON record SET "${record}" happiness 3)
file(WRITE ${OUT}/docs/finalSave.txt "${record}")
file(READ ${OUT}/docs/newSaveArray.1.1.txt values)
string(JSON values SET "${values}" 0 true)
string(JSON values SET "${values}" 1 true)
file(WRITE ${OUT}/docs/newSaveArray.1.1.txt "${values}")

execute_process(COMMAND ${KORVEX} ${common} --script ${SCRIPT}
                WORKING_DIRECTORY ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fight script failed (${rc})\nstdout:\n${out}\nstderr:\n${err}")
endif()

file(READ ${OUT}/docs/finalSave.txt after)
string(JSON creature GET "${after}" glimmet)
string(JSON hunger GET "${after}" hunger)
string(JSON happiness GET "${after}" happiness)
string(JSON level GET "${after}" level)
string(JSON exp GET "${after}" EXP)
message(STATUS "after the fight: ${creature} level ${level} exp ${exp} hunger ${hunger} happiness ${happiness}")

# Every end of a fight costs one fullness (the script ends before the next care tick).
if(NOT hunger EQUAL 3)
  message(FATAL_ERROR "fullness is ${hunger} after the fight, expected 3\nstdout:\n${out}")
endif()
# A win gains experience (pyrondel never evolves at level 6); a loss costs happiness.
if(exp GREATER 0)
  if(NOT happiness EQUAL 3 OR NOT creature STREQUAL "pyrondel")
    message(FATAL_ERROR "a won fight changed happiness (${happiness}) or the creature (${creature})")
  endif()
elseif(NOT happiness EQUAL 2)
  message(FATAL_ERROR "neither a win (exp ${exp}) nor a loss (happiness ${happiness}) was saved\nstdout:\n${out}")
endif()

# The shakes during COUNT earned the top POWER.
file(READ ${OUT}/power.json power)
foreach(handle foeSprite allyHealthBar foeHealthBar allyLevelText foeLevelText)
  if(NOT power MATCHES "\"${handle}\"")
    message(FATAL_ERROR "the fight shows no ${handle}")
  endif()
endforeach()
string(FIND "${power}" "\"powerText\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no POWER number on screen while POWER shows")
endif()
string(SUBSTRING "${power}" ${at} 600 power_text)
string(REGEX MATCH "\"text\": *\"[0-9]*\"" shown "${power_text}")
if(NOT shown MATCHES "\"100\"")
  message(FATAL_ERROR "the POWER shown after 20 shakes is ${shown}, expected 100")
endif()

# The scene is home again: the dump shows the creature upright and no opponent.
file(READ ${OUT}/fight-end.json dump)
if(dump MATCHES "\"foeSprite\"")
  message(FATAL_ERROR "the opponent is still on screen after the fight")
endif()
if(NOT dump MATCHES "\"petSprite\"")
  message(FATAL_ERROR "the creature is not on screen after the fight")
endif()
