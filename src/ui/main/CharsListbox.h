/*
 * Applies EditableList's modal editing to characters, with CreateCharsList() as the refill.
 */
#pragma once

#include "ui/main/EditableList.h"

/// The loaded show's characters, by name.
class CharsListbox : public EditableList<Character, &Character::ReadCharacterByID>
{
    Q_OBJECT

public:
    CharsListbox();

    /// Refills Globals::CurrentCharacters too.
    void CreateCharsList();
    std::optional<Character> GetCharFromList() const { return pick(); }

    void NewChar();
    void EditAChar() { editSelected(); }
    void DeleteAChar();

private:
    // editNew() calls this only if the record has an ID after the editor closes; editSelected()
    // calls it either way.
    void rebuild() override { CreateCharsList(); }
    void showEditor(Character& character) override;
};
