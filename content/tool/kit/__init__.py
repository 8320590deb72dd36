"""The art kit: small functions that compose the game's repeated pictures as SVG."""
