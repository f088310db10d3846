# The game reads one folder, which the build fills: what is baked, and copies of what is read as it
# is written. Everything that adds to it is a dependency of the `assets` target.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)
if(GRIMBOLT_SANITIZE)
  # Baking under the sanitizers would be slow, so those tests read what the release build baked.
  set(BAKED_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)
endif()
file(MAKE_DIRECTORY ${BAKED_ASSETS})
add_custom_target(assets ALL)

file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}
     ${ASSET_SOURCES}/scenes/*.toml ${ASSET_SOURCES}/texts/*.toml ${ASSET_SOURCES}/settings.toml)
foreach(file IN LISTS plain_assets)
  add_custom_command(
    OUTPUT ${BAKED_ASSETS}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${ASSET_SOURCES}/${file} ${BAKED_ASSETS}/${file}
    DEPENDS ${ASSET_SOURCES}/${file})
  list(APPEND copied_assets ${BAKED_ASSETS}/${file})
endforeach()
add_custom_target(plain_assets DEPENDS ${copied_assets})
add_dependencies(assets plain_assets)
