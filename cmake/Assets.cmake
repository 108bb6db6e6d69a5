# The program finds its assets beside itself: link each folder of assets/, and the system's fonts, into the build.
set(ASSET_FOLDER ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_FOLDER}/fonts)

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS folders)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${ASSET_FOLDER}/${folder} SYMBOLIC)
endforeach()

foreach(font LeagueSpartan-Bold.otf LeagueSpartan-Black.otf NotoColorEmoji.ttf DejaVuSans-Bold.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/league-spartan truetype/noto truetype/dejavu REQUIRED)
    file(CREATE_LINK ${FONT_${font}} ${ASSET_FOLDER}/fonts/${font} SYMBOLIC)
endforeach()
