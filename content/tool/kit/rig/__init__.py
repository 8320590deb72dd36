"""The character rig: one set of bones for every figure, outfits of parts drawn the sheets' way,
and a library of motions that key the bones. Guests, cooks and story scenes are built from it.
"""
