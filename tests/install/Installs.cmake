# `cmake --install` gives a game that runs: installed into a fresh prefix, the launcher names the
# installed program and icon, and the installed program, with no build folder to lean on, boots
# through the logo into the loading scene, which makes the save. Called with -DBUILD=<build
# folder> -DPREFIX=<folder>.
file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the install failed (${result}):\n${output}")
endif()

set(game ${PREFIX}/bin/pomeldy)
foreach(file ${game} ${PREFIX}/share/pomeldy/assets/image ${PREFIX}/share/pomeldy/assets/font
        ${PREFIX}/share/pomeldy/assets/sound ${PREFIX}/share/applications/pomeldy.desktop
        ${PREFIX}/share/icons/hicolor/48x48/apps/pomeldy.png
        ${PREFIX}/share/icons/hicolor/512x512/apps/pomeldy.png)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
foreach(left .stamps icon)
  if(EXISTS ${PREFIX}/share/pomeldy/assets/${left})
    message(FATAL_ERROR "the installed assets hold the build's ${left}")
  endif()
endforeach()

# The launcher starts the program by the name it has on the path, with the icon installed.
file(STRINGS ${PREFIX}/share/applications/pomeldy.desktop launcher)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=pomeldy" "Icon=pomeldy")
  list(FIND launcher "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the launcher has no line \"${line}\"")
  endif()
endforeach()

# Started from outside the build, without POMELDY_ASSETS: only the installed assets are there.
set(data ${PREFIX}/data)
file(MAKE_DIRECTORY ${data})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=POMELDY_ASSETS SDL_VIDEODRIVER=offscreen
          SDL_AUDIODRIVER=dummy timeout 4 ${game} --data-dir ${data} --size 270x480
  WORKING_DIRECTORY ${PREFIX}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
# timeout ends the game, which runs until its window is closed: 124 says it was still running.
if(NOT result EQUAL 124)
  message(FATAL_ERROR "the installed game stopped by itself (${result}):\n${output}")
endif()
if(NOT EXISTS ${data}/d.dat)
  message(FATAL_ERROR "the installed game made no save:\n${output}")
endif()
file(REMOVE_RECURSE ${PREFIX})
