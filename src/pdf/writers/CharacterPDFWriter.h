#pragma once

#include "pdf/writers/LVNPDFWriter.h"

#include <span>

/// The character list: a card with picture, name, actor and information for each character.
class CharacterPDFWriter : public LVNPDFWriter, Counted<CharacterPDFWriter>
{
public:
    static constexpr auto className = "CharacterPDFWriter";

    enum class Paper { A4, A3 };

    CharacterPDFWriter(const Shows& show, Paper paper);

    std::size_t cardsPerRow() const { return m_cardsPerRow; }
    /// One row, of at most cardsPerRow() characters.
    void my_WriteLine(std::span<const Character> characters);

private:
    PDFTable card(const Character& character);
    QImage portrait(const Character& character);

    std::size_t m_cardsPerRow;
};
