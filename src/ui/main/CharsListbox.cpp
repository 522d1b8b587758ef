/*
 * Fills the list from Globals::CurrentCharacters, which is first read anew from the database for
 * the loaded show. Creating, editing and deleting a character lead back to that same refill.
 */
#include "ui/main/CharsListbox.h"

#include "data/Finders.h"
#include "state/Globals.h"
#include "transfer/ProcessFullShow.h"
#include "ui/editors/CharacterInfo.h"

using DataBaseModule::MyDB;

CharsListbox::CharsListbox()
    : EditableList({{"Character", 100, Kind::SortsByText}}, {.textSize = 14})
{
}

void CharsListbox::CreateCharsList()
{
    // With no show loaded the list is blank, without the hint, and Globals::CurrentCharacters is
    // left as it was.
    if (!Globals::CurrentShow) {
        setRows({}, {});
        return;
    }
    Globals::GetCurrentCharacters(Globals::CurrentShow->ID, MyDB());
    const auto rowOf = [](const Character& character) { return Row{character.ID, {character.Name}}; };
    setRows(rowsOf(Globals::CurrentCharacters, rowOf),
            {"No Characters have been found - create a New Character"});
}

void CharsListbox::NewChar()
{
    // Dereferences the current show, so one must be loaded.
    editNew({.ShowID = Globals::CurrentShow->ID});
}

void CharsListbox::DeleteAChar()
{
    const std::optional<Character> character = GetCharFromList();
    // The cue lookup runs only once a character is picked. A reference changes the warning but
    // does not block the removal.
    if (!character
        || !confirmRemoval(
            DataBaseModule::FindCuesByCharacter(*character, MyDB())
                ? "This Character is being referenced by existing cues. Removal cannot be undone."
                : ""))
        return;
    ProcessFullShow::deleteCharacter(*character, MyDB());
    CreateCharsList();
}

void CharsListbox::showEditor(Character& character)
{
    CharacterInfo(character).showModal();
}
