#pragma once

// Who speaks a line: a character kind, which chooses the name plate, and a feel (the
// expression), which chooses the face. A small value passed by value to the speech bubble; each
// speaker's class knows its own face frames.
class MySpeakFaceTypeBase {
public:
    // The kinds of name plate; 5 has a plate but no speaker uses it.
    enum CharacterKind : int {
        kNoFace = 1,
        kEmi = 2,
        kEmiKimono = 3,
        kReika = 4,
        kReikaSpare = 5,
        kGrandpa = 6,
        kMax = 7,
        kReikaGrandpa = 8,
        kSystem = 9,  // the narrator, a pig
    };

    MySpeakFaceTypeBase(int characterKind, int feelType)
        : m_characterKind(characterKind), m_feelType(feelType) {}
    virtual ~MySpeakFaceTypeBase() = default;

    // The face's sprite frame for the feel. "" is never looked up, so the face stays as it is;
    // null means no frame for that feel (the face keeps its frame too).
    virtual const char* getFeelTypeSpriteFramePath() const { return ""; }

    int getCharacterKind() const { return m_characterKind; }
    int getFeelType() const { return m_feelType; }

private:
    int m_characterKind;
    int m_feelType;
};

// A line without a face or a name plate.
class MySpeakFaceTypeNoFace : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeNoFace(int feel = 0) : MySpeakFaceTypeBase(kNoFace, feel) {}
    MySpeakFaceTypeNoFace(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
};

class MySpeakFaceTypeEmi : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeEmi(int feel) : MySpeakFaceTypeBase(kEmi, feel) {}
    MySpeakFaceTypeEmi(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
    const char* getFeelTypeSpriteFramePath() const override;
};

class MySpeakFaceTypeEmiKimono : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeEmiKimono(int feel) : MySpeakFaceTypeBase(kEmiKimono, feel) {}
    MySpeakFaceTypeEmiKimono(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
    const char* getFeelTypeSpriteFramePath() const override;
};

class MySpeakFaceTypeReika : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeReika(int feel) : MySpeakFaceTypeBase(kReika, feel) {}
    MySpeakFaceTypeReika(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
    const char* getFeelTypeSpriteFramePath() const override;
};

// Reika in her maid's outfit: Reika's name plate, faces of their own.
class MySpeakFaceTypeReikaMaid : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeReikaMaid(int feel) : MySpeakFaceTypeBase(kReika, feel) {}
    MySpeakFaceTypeReikaMaid(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
    const char* getFeelTypeSpriteFramePath() const override;
};

class MySpeakFaceTypeGrandpa : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeGrandpa(int feel = 0) : MySpeakFaceTypeBase(kGrandpa, feel) {}
    MySpeakFaceTypeGrandpa(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
    const char* getFeelTypeSpriteFramePath() const override;
};

class MySpeakFaceTypeMax : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeMax(int feel = 0) : MySpeakFaceTypeBase(kMax, feel) {}
    MySpeakFaceTypeMax(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
    const char* getFeelTypeSpriteFramePath() const override;
};

// Reika's grandfather. His feels 1 and 2 show the frames numbered 2 and 1.
class MySpeakFaceTypeReikaGrandpa : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeReikaGrandpa(int feel) : MySpeakFaceTypeBase(kReikaGrandpa, feel) {}
    MySpeakFaceTypeReikaGrandpa(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
    const char* getFeelTypeSpriteFramePath() const override;
};

// The narrator, a pig in a bowl.
class MySpeakFaceTypeSystem : public MySpeakFaceTypeBase {
public:
    explicit MySpeakFaceTypeSystem(int feel = 0) : MySpeakFaceTypeBase(kSystem, feel) {}
    MySpeakFaceTypeSystem(int kind, int feel) : MySpeakFaceTypeBase(kind, feel) {}
    const char* getFeelTypeSpriteFramePath() const override;
};
