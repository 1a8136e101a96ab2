# Makes each fuzz target's seed corpus from the built game data, in OUT/<target>/:
#   plist      every property list of the game
#   profile    the shipped starting profile
#   save_import the shipped starting profile, as a file offered to --import-save
#   catalogue  the catalogue files
#   battle     each stage followed by its enemy army (as fuzz_battle.cpp splits them), and the
#              hand-written seeds in SEEDS/battle (numbers far beyond the integers)
#   font       the generated bitmap fonts
#   condition  every unlock condition of the data, and the hand-written seeds in SEEDS/condition
# Run as: cmake -DRESOURCES=<built data> -DSEEDS=<fuzz/seeds> -DOUT=<folder> -P MakeCorpus.cmake

file(REMOVE_RECURSE ${OUT})

# Copies a data file into a corpus under a name made from its path.
function(seed corpus path)
    file(RELATIVE_PATH name ${RESOURCES} ${path})
    string(REPLACE "/" "_" name ${name})
    file(COPY_FILE ${path} ${OUT}/${corpus}/${name})
endfunction()

foreach(corpus plist profile catalogue battle font condition save_import)
    file(MAKE_DIRECTORY ${OUT}/${corpus})
endforeach()

file(GLOB_RECURSE lists ${RESOURCES}/*.plist)
foreach(path ${lists})
    seed(plist ${path})
endforeach()

seed(profile ${RESOURCES}/profile.plist)
seed(save_import ${RESOURCES}/profile.plist)

foreach(file game_units barracks mine shop labs rally experiance game_purchase_items game_powers)
    seed(catalogue ${RESOURCES}/${file}.plist)
endforeach()

file(GLOB stages ${RESOURCES}/levels/level_*.plist)
foreach(stage ${stages})
    file(READ ${stage} stageText)
    string(REGEX MATCH "<key>npc_army</key>[ \t\r\n]*<string>([^<]*)</string>" found "${stageText}")
    if(found AND EXISTS ${RESOURCES}/${CMAKE_MATCH_1})
        file(READ ${RESOURCES}/${CMAKE_MATCH_1} armyText)
        get_filename_component(name ${stage} NAME_WE)
        file(WRITE ${OUT}/battle/${name} "${stageText}\n--- army ---\n${armyText}")
    endif()
endforeach()

file(GLOB fonts ${RESOURCES}/fonts/*.fnt)
foreach(path ${fonts})
    seed(font ${path})
endforeach()

set(conditions "")
foreach(path ${lists})
    file(READ ${path} text)
    string(REGEX MATCHALL "<key>condition</key>[ \t\r\n]*<string>[^<]+</string>" found "${text}")
    foreach(item ${found})
        string(REGEX REPLACE ".*<string>([^<]+)</string>" "\\1" condition "${item}")
        list(APPEND conditions ${condition})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES conditions)
set(n 0)
foreach(condition ${conditions})
    math(EXPR n "${n} + 1")
    file(WRITE ${OUT}/condition/data_${n}.txt "${condition}")
endforeach()
foreach(corpus battle condition)
    file(GLOB handWritten ${SEEDS}/${corpus}/*)
    foreach(path ${handWritten})
        get_filename_component(name ${path} NAME)
        file(COPY_FILE ${path} ${OUT}/${corpus}/${name})
    endforeach()
endforeach()
