"""The restaurant floor: its picture, furniture, status display, pop-ups, balloons and panels."""
