# The target `assets` fills assets/ beside the programs: copied data, baked art, fonts and sounds.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand REQUIRED)
find_file(FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu REQUIRED)
find_file(EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto REQUIRED)

set(asset_dir ${CMAKE_BINARY_DIR}/assets)
set(asset_files)

function(copy_asset source name)
  add_custom_command(OUTPUT ${asset_dir}/${name} DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${asset_dir}/${name})
  set(asset_files ${asset_files} ${asset_dir}/${name} PARENT_SCOPE)
endfunction()

# Twice the nominal size, as Sprites::kPixelsPerUnit expects.
function(bake_asset svg name)
  cmake_path(REPLACE_EXTENSION name LAST_ONLY png)
  cmake_path(GET name PARENT_PATH folder)
  file(MAKE_DIRECTORY ${asset_dir}/${folder})
  add_custom_command(OUTPUT ${asset_dir}/${name} DEPENDS ${svg} COMMENT "Baking ${name}" VERBATIM
                     COMMAND ${RSVG_CONVERT} --zoom 2 --output ${asset_dir}/${name} ${svg})
  set(asset_files ${asset_files} ${asset_dir}/${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*)
foreach(name ${shipped})
  if(name MATCHES "\\.svg$")
    bake_asset(${CMAKE_SOURCE_DIR}/assets/${name} ${name})
  else()
    copy_asset(${CMAKE_SOURCE_DIR}/assets/${name} ${name})
  endif()
endforeach()

copy_asset(${TEXT_FONT} fonts/Quicksand-Bold.ttf)
copy_asset(${FALLBACK_FONT} fonts/DejaVuSans-Bold.ttf)
copy_asset(${EMOJI_FONT} fonts/NotoColorEmoji.ttf)

include(${CMAKE_SOURCE_DIR}/tools/cards/Cards.cmake)
write_cards(${CMAKE_BINARY_DIR}/cards)
foreach(name ${card_svgs})
  bake_asset(${CMAKE_BINARY_DIR}/cards/${name} art/${name})
endforeach()

# The desktop's icon theme wants the program's icon at fixed sizes, apart from the game's own art.
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
foreach(size 48 64 128 256 512)
  set(icon ${icon_dir}/hicolor/${size}x${size}/apps/morvath.png)
  file(MAKE_DIRECTORY ${icon_dir}/hicolor/${size}x${size}/apps)
  add_custom_command(OUTPUT ${icon} DEPENDS assets/art/icon.svg COMMENT "Baking the ${size} px icon" VERBATIM
                     COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon}
                             ${CMAKE_SOURCE_DIR}/assets/art/icon.svg)
  list(APPEND asset_files ${icon})
endforeach()

add_executable(make_sounds tools/sounds/main.cpp tools/sounds/Track.cpp)
target_compile_options(make_sounds PRIVATE -O2 -fno-sanitize=all)
target_link_options(make_sounds PRIVATE -fno-sanitize=all)
set(sounds click coin blast card_spread card_swap game_completed notification round_complete level_up
           city_unlock tick pop music)
list(TRANSFORM sounds REPLACE ".+" "${asset_dir}/sounds/\\0.wav")
add_custom_command(OUTPUT ${sounds} DEPENDS make_sounds COMMENT "Synthesising the sounds" VERBATIM
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_dir}/sounds
                   COMMAND make_sounds ${asset_dir}/sounds)
list(APPEND asset_files ${sounds})

add_custom_target(assets ALL DEPENDS ${asset_files})
add_dependencies(platform assets)  # Whatever links the platform reads them.
