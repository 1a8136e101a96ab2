# A phone has no Debian packages: SDL2 with its image, mixer and font libraries, FreeType, Box2D
# and pugixml are built here from their sources, the versions Debian ships to the desktop
# (android/fetch-sources.sh puts them into android/third_party).
set(SV_THIRD_PARTY ${PROJECT_SOURCE_DIR}/android/third_party CACHE PATH
    "The library sources for the Android build")
foreach(library SDL2 SDL2_image SDL2_mixer SDL2_ttf freetype box2d pugixml)
    if(NOT EXISTS ${SV_THIRD_PARTY}/${library}/CMakeLists.txt)
        message(FATAL_ERROR "No ${library} sources in ${SV_THIRD_PARTY}: run android/fetch-sources.sh")
    endif()
endforeach()

# Static satellites linked into libmain.so; SDL itself is shared, as its activity loads
# libSDL2.so by name.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${SV_THIRD_PARTY}/SDL2 third_party/SDL2)

# Pictures are PNG, read and written by SDL_image's own code; sound effects are WAV and the music
# Ogg Vorbis, decoded by the stb_vorbis that SDL_mixer carries.
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(format AVIF JPG JXL TIF WEBP)
    set(SDL2IMAGE_${format} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${SV_THIRD_PARTY}/SDL2_image third_party/SDL2_image)

set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(format CMD FLAC GME MIDI MOD MP3 OPUS WAVPACK)
    set(SDL2MIXER_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_OGG ON CACHE BOOL "" FORCE)
set(SDL2MIXER_OGG_STB ON CACHE BOOL "" FORCE)
add_subdirectory(${SV_THIRD_PARTY}/SDL2_mixer third_party/SDL2_mixer)

# SDL_ttf finds FreeType as a package: point it at the one built here.
set(FT_DISABLE_HARFBUZZ ON CACHE BOOL "" FORCE)
set(FT_DISABLE_PNG ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BZIP2 ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BROTLI ON CACHE BOOL "" FORCE)
add_subdirectory(${SV_THIRD_PARTY}/freetype third_party/freetype)
set(FREETYPE_FOUND ON)
set(FREETYPE_INCLUDE_DIRS ${SV_THIRD_PARTY}/freetype/include)
set(FREETYPE_LIBRARIES freetype)
if(NOT TARGET Freetype::Freetype)
    add_library(Freetype::Freetype ALIAS freetype)
endif()
set(SDL2TTF_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ OFF CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory(${SV_THIRD_PARTY}/SDL2_ttf third_party/SDL2_ttf)

set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
add_subdirectory(${SV_THIRD_PARTY}/box2d third_party/box2d)
if(NOT TARGET box2d::box2d)
    add_library(box2d::box2d ALIAS box2d)
endif()

set(PUGIXML_BUILD_TESTS OFF CACHE BOOL "" FORCE)
add_subdirectory(${SV_THIRD_PARTY}/pugixml third_party/pugixml)
