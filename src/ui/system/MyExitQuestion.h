#pragma once

class KScene;

// The back key's question whether to leave the game. It is asked only from the scene's idle
// mode; the scene waits in the question's mode while it is open, and a cancel gives it back the
// mode it had. A second key that comes before the question's mode has taken hold finds the
// question pending and asks nothing, so the mode to go back to stays the scene's own.
class MyExitQuestion {
public:
    // What a cancel gives back: the mode the scene had asked for when the key came (so a change
    // asked for on that frame is kept), or the idle mode whatever was asked for.
    enum class Back { kAskedMode, kIdleMode };

    MyExitQuestion(int idleMode, int questionMode, Back back = Back::kAskedMode)
        : m_idleMode(idleMode),
          m_questionMode(questionMode),
          m_back(back),
          m_returnMode(idleMode) {}

    // The back key, with the mode of the last frame run.
    void ask(KScene& scene, int mode);
    // The player stays.
    void cancel(KScene& scene) const;

private:
    int m_idleMode;
    int m_questionMode;
    Back m_back;
    int m_returnMode;
};
