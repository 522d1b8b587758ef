#include "state/CharacterNames.h"

CharacterNames::CharacterNames(const std::vector<Character>& characters)
    : m_entries(1)
{
    for (const Character& character : characters)
        m_entries.push_back({character.ID, character.Name});
    for (const Entry& entry : m_entries)
        m_names.insert(entry.id, entry.name);
}
