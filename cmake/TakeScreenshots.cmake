# Plays one scenario of the screenshot tour headless, as scripts/tour.sh does, and keeps some of
# its pictures under names of their own.
#   cmake -DGAME=<executable> -DSCRIPT=<tour>/<scenario>.script -DSAVE=<save file or empty>
#         -DTOUR=<tour folder> -DLANGUAGE=en|ru -DWORK=<scratch folder>
#         -DPICTURES=<picture>=<name>,... -DOUTPUT=<folder> -P TakeScreenshots.cmake
# writes OUTPUT/<name>-<LANGUAGE>.png for each picture the script takes.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/pictures ${OUTPUT})

function(play)
    execute_process(COMMAND ${GAME} --data-dir ${WORK}/data ${ARGN}
                    WORKING_DIRECTORY ${WORK}/pictures
                    RESULT_VARIABLE result OUTPUT_FILE ${WORK}/log.txt ERROR_FILE ${WORK}/log.txt)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${GAME} ${ARGN} failed (${result}); see ${WORK}/log.txt")
    endif()
endfunction()

if(SAVE)
    play(--import-save ${TOUR}/${SAVE})
endif()
play(--lang ${LANGUAGE} --script ${SCRIPT})

string(REPLACE "," ";" pictures "${PICTURES}")
foreach(pair IN LISTS pictures)
    string(REGEX REPLACE "=.*$" "" picture "${pair}")
    string(REGEX REPLACE "^.*=" "" name "${pair}")
    if(NOT EXISTS ${WORK}/pictures/${picture})
        message(FATAL_ERROR "${SCRIPT} wrote no ${picture}")
    endif()
    file(COPY_FILE ${WORK}/pictures/${picture} ${OUTPUT}/${name}-${LANGUAGE}.png)
endforeach()
file(REMOVE_RECURSE ${WORK})
