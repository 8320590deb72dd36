# Shared compile flags: warnings for our own code, sanitizers when asked for.
add_library(pomeldy_flags INTERFACE)
target_compile_options(pomeldy_flags INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_include_directories(pomeldy_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(POMELDY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds a static library made of every source file below src/<folder>, so that new files need no
# edit here. Includes are written from src/.
function(pomeldy_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC pomeldy_flags)
  else()
    # A layer that has no code yet still takes part in the link order.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE pomeldy_flags)
  endif()
endfunction()
