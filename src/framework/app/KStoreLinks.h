#pragma once

// The addresses that the platform side needs from the game: the leaderboard of the day's
// takings, the game's store page (opened by the review buttons), the short link at the end of
// every share text, and the store page of the maker's other apps. They live here and nowhere
// else. These values point at nobody real: a release build puts the real ones in.
struct KStoreLinks {
    static constexpr const char* kLeaderboardId = "invalid.example.pomeldy.takings";
    static constexpr const char* kStorePage = "market://details?id=invalid.example.pomeldy";
    static constexpr const char* kStoreShortLink = "https://pomeldy.example.invalid/get";
    static constexpr const char* kMakerApps = "market://search?q=pub:invalid.example";
};
