"""The asset builder: turns the text sources under content/ into the game's assets folder."""
