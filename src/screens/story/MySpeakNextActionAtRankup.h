#pragma once

#include "ui/speak/MySpeakNextAction.h"

class MyRankupSpeakLayer;

// A rank-up story's script: the record of its steps, told on the rank-up layer.
class MySpeakNextActionAtRankup : public MySpeakNextAction {
public:
    explicit MySpeakNextActionAtRankup(MyRankupSpeakLayer* layer) : m_layer(layer) {}

    // Called once, when the layer has been built: the first skeleton and the music.
    virtual void initialize() {}
    // Builds the line of stepIndex and goes on to the next; nothing beyond the last.
    virtual void constructText() = 0;

protected:
    MyRankupSpeakLayer* layer() const { return m_layer; }

private:
    MyRankupSpeakLayer* m_layer;
};
