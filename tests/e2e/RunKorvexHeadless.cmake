# Runs `korvex --headless` as CI does and checks what it leaves behind:
#   cmake -DKORVEX=<binary> -DOUT=<scratch dir> -P RunKorvexHeadless.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/docs)

execute_process(
  COMMAND ${KORVEX} --headless --frames 5 --docs ${OUT}/docs --clock 1700000000
          --dump-scene ${OUT}/d.json --screenshot ${OUT}/s.png
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "korvex --headless exited ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()

foreach(f d.json s.png)
  if(NOT EXISTS ${OUT}/${f})
    message(FATAL_ERROR "korvex --headless wrote no ${f}\nstderr:\n${err}")
  endif()
endforeach()

# The dump parses and is the frame the run stopped at.
file(READ ${OUT}/d.json dump)
string(JSON frame ERROR_VARIABLE json_error GET "${dump}" frame)
if(json_error)
  message(FATAL_ERROR "d.json does not parse: ${json_error}")
endif()
if(NOT frame EQUAL 5)
  message(FATAL_ERROR "d.json is frame ${frame}, expected 5")
endif()
string(JSON stage_type GET "${dump}" stage type)
if(NOT stage_type STREQUAL "group")
  message(FATAL_ERROR "d.json stage is '${stage_type}', expected a group")
endif()

# The screenshot is a PNG of the default simulated screen (1080 x 1920).
file(READ ${OUT}/s.png header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "s.png is not a PNG (starts ${signature})")
endif()
if(NOT size STREQUAL "0000043800000780")
  message(FATAL_ERROR "s.png is not 1080x1920 (IHDR size ${size})")
endif()

# A malformed script stops the run with its line number and exit code 2.
file(WRITE ${OUT}/bad.txt "wait 100\n# fine\ntap here\n")
execute_process(
  COMMAND ${KORVEX} --headless --docs ${OUT}/docs --script ${OUT}/bad.txt
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a malformed script exited ${rc}, expected 2\nstderr:\n${err}")
endif()
if(NOT err MATCHES "bad.txt:3:")
  message(FATAL_ERROR "the malformed line's number is missing from: ${err}")
endif()

# A wrong option value: a clear message and exit code 2.
execute_process(COMMAND ${KORVEX} --headless --screen 12 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--screen")
  message(FATAL_ERROR "--screen 12 exited ${rc}: ${err}")
endif()
