/*
 * Lets the user pick a paper size and writes the current show's characters to one file, a row of
 * cards at a time. The writer decides how many cards make a row, and makePDFs() cuts the list to
 * suit.
 */
#include "pdf/writers/CreateCharacterPDFWin.h"

#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "pdf/writers/CharacterPDFWriter.h"
#include "state/Globals.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

CreateCharacterPDFWin::CreateCharacterPDFWin()
    : CreatePDFWindow({.title = "Create Character PDF", .size = {365, 137}})
{
    Form form(*this);
    form.label("PDF Format", {20, 20, 121, 20});
    FormatMenu =
        form.popupMenu({121, 19, 224, 22}, {"A4 - 9 Characters per page", "A3 - 18 Characters per page"});
    StatusLabel = form.label("Select format and click Create PDF", {20, 52, 325, 33});
    addButtons(form,
               {.viewer = {20, 97, 89, 20}, .cancel = {164, 97, 80, 20}, .create = QRect(256, 97, 89, 20)});
}

void CreateCharacterPDFWin::makePDFs()
{
    const Shows& show = *Globals::CurrentShow;
    const std::vector<Character> characters =
        DataBaseModule::FindCharactersByShow(show.ID, DataBaseModule::MyDB());

    // The menu index is cast straight to Paper, so the entries must stay in the order of that
    // enum: 0 is A4, 1 is A3.
    CharacterPDFWriter writer(show, CharacterPDFWriter::Paper(FormatMenu->currentIndex()));
    writer.my_PDFInit();
    // With three cards a row, seven characters go out as 3, 3 and 1. A show without characters
    // still gets its file.
    for (std::span rest(characters); !rest.empty();) {
        const auto row = rest.first(std::min(writer.cardsPerRow(), rest.size()));
        writer.my_WriteLine(row);
        rest = rest.subspan(row.size());
    }
    writer.my_PDFclose();
}

void CreateCharacterPDFWin::PDFViewerButton_Action()
{
    viewList(PdfFiles::characterList(Globals::CurrentShow->ID));
}
