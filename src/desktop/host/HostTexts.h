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

    static constexpr eng::TextPair kOk = {"OK", "OK"};

    static constexpr eng::TextPair kShareTitle = {"シェア", "Share"};
    static constexpr eng::TextPair kShareCopied = {"文章をクリップボードにコピーしました。",
                                                   "The words are on your clipboard, ready "
                                                   "to paste."};
    static constexpr eng::TextPair kShareNoClipboard = {"クリップボードが使えませんでした。",
                                                        "The clipboard could not be reached."};
    static constexpr eng::TextPair kSharePicture = {"画像: ", "Picture: "};

    static constexpr eng::TextPair kPrivacyTitle = {"プライバシー", "Privacy"};
    static constexpr eng::TextPair kPrivacyMessage = {
        "このパソコン版は、何も外へ送りません。お店の記録はこのパソコンの中だけにあります。",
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
