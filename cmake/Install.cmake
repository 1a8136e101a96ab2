# Installing the game as a Linux game. Under the prefix: the executable in bin/ (games/ in the
# Debian package, through CMAKE_INSTALL_BINDIR), the game data in share/steel-vanguard/ (with the
# metadata's screenshots in its screenshots/), the desktop entry in share/applications/, the icon
# of every size in share/icons/hicolor/<size>/apps/, the AppStream metadata in share/metainfo/,
# the manual page in share/man/man6/, and the copyright and changelog in
# share/doc/steel-vanguard/. The executable finds its data from its own folder, so a copy of the
# installed tree runs from anywhere. cmake/DebianPackage.cmake packs the same tree.
#
# Sections: the release; the data path compiled into the game; screenshots; manual page;
# metadata; install rules.
include(GNUInstallDirs)

set(SV_PACKAGE steel-vanguard)
set(SV_APP_ID example.steelvanguard.SteelVanguard)
set(SV_WEBSITE "https://steelvanguard.example" CACHE STRING
    "The game's web address; the metadata names each screenshot <address>/screenshots/<file>")
set(SV_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/${SV_PACKAGE})
set(SV_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/${SV_PACKAGE})
set(SV_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(SV_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The build runs the game it built (--help for the manual page, the tour for the screenshots);
# a cross build, whose game does not run here, installs neither.
set(SV_CAN_RUN_GAME ON)
if(CMAKE_CROSSCOMPILING)
    set(SV_CAN_RUN_GAME OFF)
    message(STATUS "Cross build: no manual page and no screenshots to install")
endif()

# --- The release: the newest entry of the changelog, which must be this project's version.
file(STRINGS ${SV_PACKAGING_DIR}/debian/changelog changelog)
list(GET changelog 0 newest)
if(NOT newest MATCHES "^${SV_PACKAGE} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog begins with \"${newest}\", "
                        "not with version ${PROJECT_VERSION} of the project")
endif()
list(FILTER changelog INCLUDE REGEX "^ -- .*  ")
list(GET changelog 0 signature)
string(REGEX REPLACE "^ -- .*  " "" SV_RELEASE_TIME "${signature}")
execute_process(COMMAND date -u -d "${SV_RELEASE_TIME}" +%F
                OUTPUT_VARIABLE SV_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d "${SV_RELEASE_TIME}" +%s
                OUTPUT_VARIABLE SV_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# --- The data path: share/steel-vanguard seen from bin/.
file(RELATIVE_PATH SV_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${SV_DATA_INSTALL_DIR})
target_compile_definitions(steel-vanguard PRIVATE SV_INSTALLED_DATA="${SV_INSTALLED_DATA}")

# --- Screenshots: pictures of the screenshot tour (tools/tour), each taken in English and in
# Russian, named <name>-<language>.png. A row: name|scenario|picture|English caption|Russian one.
# They are taken once per build folder, and again when the tour's scenarios change, so that the
# test build pays for them once; scripts/package.sh takes them anew for every package.
set(SV_SCREENSHOTS
    "base|base|03-base.png|The base with its five buildings|База и её пять зданий"
    "campaign-map|battle|12-campaign-map.png|The campaign map|Карта кампании"
    "deployment|battle|14-deployment.png|The army on the deployment grid, with the battle forecast|Расстановка армии перед боем и прогноз боя"
    "battle|battle|16-flag.png|A battle: the rally flag planted, an air strike landing|Бой: флаг поставлен, авиаудар накрыл врага")
set(SV_SCREENSHOT_LANGUAGES en ru)
set(SV_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
set(SV_TOUR_DIR ${PROJECT_SOURCE_DIR}/tools/tour)

set(screenshots_xml "")
set(scenarios "")
foreach(row IN LISTS SV_SCREENSHOTS)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 scenario)
    list(GET fields 2 picture)
    list(GET fields 3 caption_en)
    list(GET fields 4 caption_ru)
    list(APPEND scenarios ${scenario})
    list(APPEND pictures_${scenario} "${picture}=${name}")
    set(kind "")
    if(screenshots_xml STREQUAL "")
        set(kind " type=\"default\"")
    endif()
    string(APPEND screenshots_xml
        "    <screenshot${kind}>\n"
        "      <caption>${caption_en}</caption>\n"
        "      <caption xml:lang=\"ru\">${caption_ru}</caption>\n"
        "      <image type=\"source\">${SV_WEBSITE}/screenshots/${name}-en.png</image>\n"
        "      <image type=\"source\" xml:lang=\"ru\">${SV_WEBSITE}/screenshots/${name}-ru.png</image>\n"
        "    </screenshot>\n")
endforeach()
list(REMOVE_DUPLICATES scenarios)

set(screenshot_files "")
if(SV_CAN_RUN_GAME)
    foreach(scenario IN LISTS scenarios)
        set(script ${SV_TOUR_DIR}/${scenario}.script)
        file(STRINGS ${script} save REGEX "^# save: ")
        string(REPLACE "# save: " "" save "${save}")
        set(inputs ${script})
        if(save)
            list(APPEND inputs ${SV_TOUR_DIR}/${save})
        endif()
        string(REPLACE ";" "," pictures "${pictures_${scenario}}")
        foreach(language IN LISTS SV_SCREENSHOT_LANGUAGES)
            set(outputs "")
            foreach(pair IN LISTS pictures_${scenario})
                string(REGEX REPLACE "^.*=" "" name "${pair}")
                list(APPEND outputs ${SV_SCREENSHOT_DIR}/${name}-${language}.png)
            endforeach()
            add_custom_command(
                OUTPUT ${outputs}
                COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:steel-vanguard> -DSCRIPT=${script}
                        -DSAVE=${save} -DTOUR=${SV_TOUR_DIR} -DLANGUAGE=${language}
                        -DWORK=${CMAKE_BINARY_DIR}/screenshot-runs/${scenario}-${language}
                        -DPICTURES=${pictures} -DOUTPUT=${SV_SCREENSHOT_DIR}
                        -P ${PROJECT_SOURCE_DIR}/cmake/TakeScreenshots.cmake
                DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/TakeScreenshots.cmake
                COMMENT "Taking the ${language} screenshots of the tour's ${scenario} scenario"
                VERBATIM)
            list(APPEND screenshot_files ${outputs})
        endforeach()
    endforeach()
    add_custom_target(screenshots ALL DEPENDS ${screenshot_files})
    # Played on the finished game, but taken again only when the scenarios change (see above).
    add_dependencies(screenshots steel-vanguard game_resources)
endif()

# --- The manual page: the options as --help lists them, with the sections of the .h2m file.
set(SV_MAN_PAGE ${SV_PACKAGING_BUILD_DIR}/${SV_PACKAGE}.6)
if(SV_CAN_RUN_GAME)
    find_program(HELP2MAN help2man REQUIRED)
    add_custom_command(
        OUTPUT ${SV_MAN_PAGE}.gz
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SV_RELEASE_EPOCH}
                ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
                --include=${SV_PACKAGING_DIR}/linux/${SV_PACKAGE}.h2m
                --output=${SV_MAN_PAGE} $<TARGET_FILE:steel-vanguard>
        COMMAND gzip -9nf ${SV_MAN_PAGE}
        DEPENDS steel-vanguard ${SV_PACKAGING_DIR}/linux/${SV_PACKAGE}.h2m
        COMMENT "Writing the manual page from the game's --help"
        VERBATIM)
    add_custom_target(man_page ALL DEPENDS ${SV_MAN_PAGE}.gz)
endif()

# --- The metadata and the changelog.
set(SV_SCREENSHOTS_XML "")
if(SV_CAN_RUN_GAME)
    set(SV_SCREENSHOTS_XML "  <screenshots>\n${screenshots_xml}  </screenshots>\n")
endif()
configure_file(${SV_PACKAGING_DIR}/linux/${SV_PACKAGE}.metainfo.xml.in
               ${SV_PACKAGING_BUILD_DIR}/${SV_APP_ID}.metainfo.xml @ONLY)
set(SV_CHANGELOG_GZ ${SV_PACKAGING_BUILD_DIR}/changelog.gz)
add_custom_command(
    OUTPUT ${SV_CHANGELOG_GZ}
    COMMAND gzip -9nc ${SV_PACKAGING_DIR}/debian/changelog > ${SV_CHANGELOG_GZ}
    DEPENDS ${SV_PACKAGING_DIR}/debian/changelog
    COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${SV_CHANGELOG_GZ})

# --- Install rules.
install(TARGETS steel-vanguard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${SV_RESOURCE_DIR}/ DESTINATION ${SV_DATA_INSTALL_DIR}
        REGEX "/\\.[^/]*$" EXCLUDE)
if(SV_CAN_RUN_GAME)
    install(FILES ${screenshot_files} DESTINATION ${SV_DATA_INSTALL_DIR}/screenshots)
    install(FILES ${SV_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES ${SV_PACKAGING_DIR}/linux/${SV_PACKAGE}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SV_PACKAGING_BUILD_DIR}/${SV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SV_PACKAGING_DIR}/debian/copyright ${SV_CHANGELOG_GZ}
        DESTINATION ${SV_DOC_INSTALL_DIR})
# The icons assetgen drew, app_icon/<size>.png, each as the theme's <size>x<size> icon.
install(CODE "
    file(GLOB icons \"${SV_RESOURCE_DIR}/app_icon/*.png\")
    foreach(icon IN LISTS icons)
        get_filename_component(size \"\${icon}\" NAME_WE)
        file(INSTALL \"\${icon}\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/\${size}x\${size}/apps\"
             RENAME ${SV_PACKAGE}.png
             PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endforeach()")

# The test command checks the tree that `cmake --install` makes of this build.
if(SV_TESTS AND SV_CAN_RUN_GAME)
    add_test(NAME InstallTree
             COMMAND ${PROJECT_SOURCE_DIR}/tests/install/check-install-tree.sh --install
                     ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/install-tree)
endif()
