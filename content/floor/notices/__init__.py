"""The floor's announcements: yesterday's takings, visitor milestones, the notice panel, the
rank-up celebration and a dish's rarity rise."""
