/*
 * Holds fixed pairs of wording, the Japanese first and the English second, for the exit question,
 * sharing, privacy and the features left to the phone version. The order within a pair matters,
 * since nothing else marks the language.
 */
#pragma once

#include "engine/system/Language.h"

namespace desktop {

// The desktop host's own words, in both of the game's languages.
struct HostTexts {
    static constexpr eng::TextPair kExitTitle = {"今日はお店をしめますか？",
                                                 "Close the diner for today?"};
    static constexpr eng::TextPair kExitMessage = {"お店のようすは保存されています。",
                                                   "Everything is saved. See you soon!"};
    static constexpr eng::TextPair kExitKeepPlaying = {"つづける", "Keep playing"};
    static constexpr eng::TextPair kExitQuit = {"おわる", "Quit"};

    // The same in both languages, but still a pair, so it can be used like the others.
    static constexpr eng::TextPair kOk = {"OK", "OK"};

    static constexpr eng::TextPair kShareTitle = {"シェア", "Share"};
    static constexpr eng::TextPair kShareCopied = {"文章をクリップボードにコピーしました。",
                                                   "The words are on your clipboard."};
    static constexpr eng::TextPair kShareNoClipboard = {"クリップボードが使えませんでした。",
                                                        "The clipboard could not be reached."};
    // Ends in a colon because the picture's whereabouts are meant to follow it.
    static constexpr eng::TextPair kSharePicture = {"画像はこちら:", "The picture is here:"};

    static constexpr eng::TextPair kPrivacyTitle = {"プライバシー", "Privacy"};
    // The Japanese breaks its line by hand. The English is two literals joined into one, and the
    // space before the first closing quote keeps "this" and "computer" apart.
    static constexpr eng::TextPair kPrivacyMessage = {
        "このパソコン版は何も外へ送りません。\n記録はすべてこのパソコンの中です。",
        "This computer version sends nothing anywhere. Your diner and its save stay on this "
        "computer."};

    static constexpr eng::TextPair kLeaderboardOnPhone = {"ランキングはスマホ版でどうぞ。",
                                                          "The leaderboard belongs to the phone "
                                                          "version."};
    static constexpr eng::TextPair kChatOnPhone = {"チャットはスマホ版でどうぞ。",
                                                   "The chat belongs to the phone version."};
    static constexpr eng::TextPair kStoreOnPhone = {"ストアはスマホ版でどうぞ。",
                                                    "The store belongs to the phone version."};
};

}  // namespace desktop
