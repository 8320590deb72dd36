# `cmake --install build --prefix DIR` gives a game that runs from DIR/bin/pomeldy: the window
# finds its assets at ../share/pomeldy/assets from the program, and a launcher with its icon.
set(_assets ${CMAKE_BINARY_DIR}/assets)
install(TARGETS pomeldy RUNTIME DESTINATION bin)
# The builder's stamps and the launcher's icons stay out of the game's own assets.
install(DIRECTORY ${_assets}/ DESTINATION share/pomeldy/assets
  PATTERN .stamps EXCLUDE
  PATTERN icon EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/src/desktop/pomeldy.desktop DESTINATION share/applications)
foreach(_size 512 256 128 64 48)
  install(FILES ${_assets}/icon/pomeldy-${_size}.png
    DESTINATION share/icons/hicolor/${_size}x${_size}/apps RENAME pomeldy.png)
endforeach()
