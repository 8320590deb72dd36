"""Bonus time on the floor: its start button, the reward-video badge and question, the countdown
notice, the clock and the start effect."""
