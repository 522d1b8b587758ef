/*
 * Builds the show editor from a table: each row yields a label and a line bound to a field of the
 * draft, and the logo and the buttons follow. RecordEditor's save() reads the lines, asks
 * refusal() and stores the draft.
 */
#include "ui/editors/ShowInfo.h"

namespace {

struct Row
{
    const char* label;
    QString Shows::*field;
    int top;
};

// VENUE, for one, gets its label and its line at y = 96, and the line edits m_draft.Venue.
constexpr Row rows[]{
    {"SHOW / EVENT TITLE", &Shows::Title, 63},    {"VENUE", &Shows::Venue, 96},
    {"PRODUCER", &Shows::Producer, 131},          {"LOCATION", &Shows::Location, 169},
    {"LIGHTING DESIGNER", &Shows::LD, 206},       {"ASSOCIATE LD", &Shows::AssociateLD, 238},
    {"ASSISTANT LD", &Shows::AssistantLD, 273},   {"PROGRAMMER", &Shows::Programmer, 305},
    {"PRODUCTION LX", &Shows::ProductionLX, 339},
};

} // namespace

ShowInfo::ShowInfo(Shows& show)
    : RecordEditor({.title = "Show Information", .size = {600, 550}}, show)
{
    m_form.label("SHOW INFORMATION", {0, 9, 600, 33}, headingStyle);
    for (const Row& row : rows) {
        m_form.label(row.label, {20, row.top, 130, 25}, {.align = Qt::AlignRight});
        m_form.line(m_draft.*row.field, {201, row.top, 355, 25}, 70);
    }
    m_form.separator({170, 64, 11, 400});

    m_form.label("SMALL SHOW LOGO", {31, 400, 122, 20}, {.align = Qt::AlignHCenter});
    // The record keeps up to 600 by 400 pixels, though the box is 120 by 80.
    m_form.picture(m_draft.ImageLandscape, {317, 372, 120, 80}, {600, 400});
    m_form.label("Click in image area to update", {275, 457, 205, 20}, {.align = Qt::AlignHCenter});

    addButtons({500, 508, 80, 22}, {408, 508, 80, 22});
}

QString ShowInfo::refusal() const
{
    return refuseEmpty(m_draft.Title, "Title");
}
