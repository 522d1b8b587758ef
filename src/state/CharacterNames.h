#pragma once

#include "data/Records.h"

#include <QHash>

#include <vector>

/// The characters that a cue can name, beginning with nobody: id 0 and an empty name.
/// Two characters may share a name, so the way is always from an id to a name.
class CharacterNames
{
public:
    struct Entry
    {
        RowId id = 0;
        QString name;
    };

    explicit CharacterNames(const std::vector<Character>& characters = {});

    const std::vector<Entry>& entries() const { return m_entries; }
    /// Empty for nobody, and for a character that is gone.
    QString name(RowId id) const { return m_names.value(id); }

private:
    std::vector<Entry> m_entries;
    QHash<RowId, QString> m_names;
};
