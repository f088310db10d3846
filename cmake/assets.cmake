# The game reads one folder, which the build fills: what is baked, and copies of what is read as it
# is written. Everything that adds to it is a dependency of the `assets` target.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)
if(GRIMBOLT_SANITIZE)
  # Baking under the sanitizers would be slow, so those tests read what the release build baked.
  set(BAKED_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)
endif()
add_custom_target(assets ALL)

# Linking this tells a tool or a test where the assets lie.
add_library(asset_folder INTERFACE)
target_compile_definitions(asset_folder INTERFACE BAKED_ASSETS="${BAKED_ASSETS}")

# Removes those of the baked files or folders `found` that are not `wanted` any more. A source that
# comes or goes makes CMake run again, and so brings this about.
function(grimbolt_remove_stale found wanted)
  list(REMOVE_ITEM found ${wanted})
  if(found)
    file(REMOVE_RECURSE ${found})
  endif()
endfunction()

# Has the build copy `source` to `name` in the assets, and adds the copy to `copied_assets`.
macro(grimbolt_copy_asset source name)
  add_custom_command(
    OUTPUT ${BAKED_ASSETS}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${BAKED_ASSETS}/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND copied_assets ${BAKED_ASSETS}/${name})
endmacro()

file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}
     ${ASSET_SOURCES}/scenes/*.toml ${ASSET_SOURCES}/texts/*.toml)
foreach(name IN LISTS plain_assets ITEMS settings.toml fonts.toml)
  grimbolt_copy_asset(${ASSET_SOURCES}/${name} ${name})
endforeach()

foreach(face LeagueSpartan-Black.otf RobotoCondensed-Bold.ttf)
  find_file(${face}_path ${face} REQUIRED PATHS /usr/share/fonts
            PATH_SUFFIXES opentype/league-spartan truetype/roboto/unhinted)
  grimbolt_copy_asset(${${face}_path} fonts/${face})
endforeach()

file(GLOB_RECURSE earlier_copies
     ${BAKED_ASSETS}/scenes/* ${BAKED_ASSETS}/texts/* ${BAKED_ASSETS}/fonts/*)
grimbolt_remove_stale("${earlier_copies}" "${copied_assets}")

add_custom_target(plain_assets DEPENDS ${copied_assets})
add_dependencies(assets plain_assets)
