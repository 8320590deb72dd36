#pragma once

// The one call that starts the game on a drawing surface of width x height pixels. The window,
// the driver and the phone library's renderer entry make it once their GL context exists (the
// director's renderer set). The first call launches the game; a later one, after the surface
// was made anew, brings the graphics back.
void startGameOnSurface(int width, int height);
