/*
 * Prints a show's character list as rows of cards, each with a picture above the name, actor and
 * info. The paper chosen in the constructor sets both the page size and the number of columns: six
 * on A3 landscape, three on A4 portrait. Each call of my_WriteLine() builds its cards with card(),
 * sets them into one table row and draws that as a block.
 */
#include "pdf/writers/CharacterPDFWriter.h"

#include "data/PdfFiles.h"
#include "platform/Images.h"
#include "platform/Text.h"

namespace {

constexpr qreal cardWidth = 180;
constexpr qreal pictureSide = 118.8;
constexpr qreal rowGap = 8;

// The other letters stay as they are, for the sake of "McKellen" and "Henry VIII".
QString titleCase(const QString& text)
{
    // In UTF-32 each character is one element, so letters that need two UTF-16 units are handled
    // whole.
    std::u32string characters = text.toStdU32String();
    bool startsWord = true;
    for (char32_t& character : characters) {
        // The exchange tests the flag left by the previous character and stores whether this one
        // is a space. In "ann lee" the "a" meets the initial true, and the "l" the true that the
        // space left.
        if (std::exchange(startsWord, QChar::isSpace(character)))
            character = QChar::toTitleCase(character);
    }
    return QString::fromStdU32String(characters);
}

} // namespace

CharacterPDFWriter::CharacterPDFWriter(const Shows& show, Paper paper)
    : LVNPDFWriter(show, {.path = PdfFiles::characterList(show.ID),
                          .title = "Character List",
                          .subject = "RodedeReza Characters ",
                          .pageSize = paper == Paper::A3 ? a3Landscape : a4Portrait})
    , m_cardsPerRow(paper == Paper::A3 ? 6 : 3)
{
}

void CharacterPDFWriter::my_WriteLine(std::span<const Character> characters)
{
    std::vector<PDFCell> cards;
    for (const Character& character : characters)
        cards.push_back({card(character), {.align = Qt::AlignCenter}});
    // The columns depend on the paper, not on the number of cards, so a short last row keeps the
    // same card positions.
    PDFTable row = PDFTable::withEqualColumns(ourwidth(), m_cardsPerRow);
    row.AddRow(0, std::move(cards));

    // Asks for the row's height plus 16, a gap above and one below, before anything is drawn; only
    // the upper gap is then left explicitly.
    needRoom(row.GetTableHeight() + 2 * rowGap);
    leaveGap(rowGap);
    drawBlock(row);
}

PDFTable CharacterPDFWriter::card(const Character& character)
{
    constexpr QMarginsF padding{4, 4, 4, 4};
    const auto entry = [&](const char* label, const QString& text, int length) {
        return PDFCell{label + titleCase(Globals::StringSized(text, length)),
                       {.font = {10}, .border = boxed, .padding = padding}};
    };
    // The picture's row below is 118.8 + 4 + 4 = 126.8 high, whatever the picture's own shape.
    const PDFCell picture{portrait(character),
                          {.align = Qt::AlignCenter, .border = boxed, .padding = padding}};

    // A row that is as high as the largest picture needs, so that the cards of a row line up.
    return PDFTable(cardWidth)
        .AddRow(pictureSide + padding.top() + padding.bottom(), {picture})
        .AddRow(30, {entry("Character: ", character.Name, 30)})
        .AddRow(30, {entry("Actor: ", character.Actor, 30)})
        .AddRow(55, {entry("Info: ", character.Info, 100)});
}

QImage CharacterPDFWriter::portrait(const Character& character)
{
    QImage picture = Png::decode(character.Image);
    if (picture.isNull()) {
        // A character without a picture gets the dummy silently; only data that is there but
        // cannot be decoded is reported.
        if (!character.Image.isEmpty())
            Event_Error(Trouble::PictureDamaged, "Unable to read the picture of " + character.Name);
        picture = Globals::DummyPicture();
    }
    // The cast cuts 118.8 to 118, so the scaled picture stays within its cell.
    return ExtendRoutines::ProportionalScale(picture, int(pictureSide), int(pictureSide), false);
}
