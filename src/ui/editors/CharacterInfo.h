#pragma once

#include "data/Records.h"
#include "ui/editors/RecordEditor.h"

/// What the two editors of a character share: the heading and the name.
class CharacterEditor : public RecordEditor<Character, &Character::UpdateCharacterDB>
{
protected:
    struct Layout
    {
        QSize window;
        QRect heading;
        QRect nameLabel;
        QRect name;
    };

    CharacterEditor(Character& character, const Layout& layout);

    void applyAppearance() override;

private:
    QString refusal() const override;

    QLineEdit* NameText;
};

/// A character's name, actor, information and picture.
class CharacterInfo : public CharacterEditor
{
    Q_OBJECT

public:
    explicit CharacterInfo(Character& character);

private:
    void applyAppearance() override;

    TextArea* InfoText;
};

/// The name alone, for adding a character while cues are being entered.
class CharacterInfoPlain : public CharacterEditor
{
    Q_OBJECT

public:
    explicit CharacterInfoPlain(Character& character);
};
