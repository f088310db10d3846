set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
# Tables name only the fields that differ from the defaults.
add_compile_options(-Wno-missing-field-initializers)
# A seed must give the same run on every processor.
add_compile_options(-ffp-contract=off)

option(GRIMBOLT_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(GRIMBOLT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -Og -g1)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Sets `result` to every source file at or below `folder`. A `main.cpp` is left out, so that the rest
# can be a library for the tests as well.
function(grimbolt_sources result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX /main.cpp$)
  set(${result} ${found} PARENT_SCOPE)
endfunction()
