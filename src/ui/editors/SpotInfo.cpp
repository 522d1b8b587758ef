/*
 * Edits one spot: text rows from a table, then a grid of colour frames, order and frost, then the
 * notes. What the user types stays in the controls until save() reads it into the draft. The frame
 * buttons work the other way, changing the draft first and then refilling controls from it.
 */
#include "ui/editors/SpotInfo.h"

#include "platform/Speller.h"
#include "platform/Text.h"
#include "state/ValueLists.h"
#include "ui/common/Controls.h"

#include <QLineEdit>

namespace {

constexpr TextStyle fieldLabel{.size = 13};
constexpr TextStyle sectionLabel{.size = 14};

struct Row
{
    const char* label;
    QString Spot::*field;
    int top;
    // Zero, as for EMAIL, sets no limit.
    int limit;
};

constexpr Row rows[]{
    {"OPERATOR ", &Spot::Operator, 64, 30},
    {"LOCATION", &Spot::Location, 95, 30},
    {"FIXTURE", &Spot::Fixture, 126, 30},
    {"EMAIL", &Spot::Email, 157, 0},
};

// Two columns of four rows.
constexpr QRect frameBlock{28, 194, 330, 151};

QRect labelBox(int column, int row)
{
    return {36 + 167 * column, 227 + 28 * row, 62, 25};
}

QRect fieldBox(int column, int row)
{
    return {111 + 166 * column, 227 + 28 * row, 80, 25};
}

// Leaves the rest of the spot alone, its ID and operator included.
void takeFrames(Spot& spot, const Spot& source)
{
    for (const auto frame : Spot::colourFrames)
        spot.*frame = source.*frame;
    spot.Order = source.Order;
    spot.IFrostOpt = source.IFrostOpt;
}

} // namespace

// firstSpot may be null and need not outlive the call, as the window keeps its own copy. Copy
// Frames uses the values from the opening, and does nothing without a first spot.
SpotInfo::SpotInfo(Spot& spot, const Spot* firstSpot)
    : RecordEditor({.title = "RodedeReza Information", .size = {392, 538}}, spot)
    , MainSpot1(firstSpot ? std::optional(*firstSpot) : std::nullopt)
{
    m_form.label("Spot " + QString::number(spot.SpotNum), {148, 15, 95, 31}, headingStyle);
    for (const Row& row : rows) {
        m_form.label(row.label, {28, row.top, 72, 25}, fieldLabel);
        m_form.line(m_draft.*row.field, {123, row.top, 235, 25}, row.limit);
    }

    m_form.separator({28, 193, 330, 3});
    addFrames();
    m_form.separator({28, 344, 330, 3});

    m_form.label("Notes:", {36, 354, 45, 20}, sectionLabel);
    NotesField = m_form.lines(m_draft.Notes, {35, 378, 322, 98}, 300);
    NotesField->checkSpelling(Speller::forUser());

    QPushButton* copy = m_form.button("Copy Frames", {}, [this] { copyFrames(); });
    copy->setFont(Appearance::font(11));
    copy->setGeometry(20, 498, 80, 20); // Only now: the caption fits in the smaller font.
    copy->setToolTip("Copy colours from Spot 1");
    m_form.button("Clear All", {112, 498, 80, 20}, [this] { clearAll(); });

    addButtons({292, 498, 80, 20}, {203, 498, 80, 20});
    CancelButton->setToolTip("Exit without saving");
    setTabOrder(CancelButton, SaveButton);
}

void SpotInfo::addFrames()
{
    m_form.label("Frame Information:", {36, 203, 138, 20}, sectionLabel);
    // Frames fill each column from the top, three to a column. Index 4 gives column 1, row 1, the
    // caption "Frame 5" and a field at x = 277, y = 255. The fourth row is left for Order and Int
    // Frost, so the grid has room for six frames.
    for (int index = 0; const auto frame : Spot::colourFrames) {
        const int column = index / 3;
        const int row = index % 3;
        m_form.label("Frame " + QString::number(++index), labelBox(column, row), fieldLabel);
        m_form.line(m_draft.*frame, fieldBox(column, row), 6)->setAlignment(Qt::AlignCenter);
    }
    m_form.label("Order", labelBox(0, 3), fieldLabel);
    m_form.choice(m_draft.Order, fieldBox(0, 3), Globals::spotdict::Orders);
    m_form.label("Int Frost", labelBox(1, 3), fieldLabel);
    m_form.choice(m_draft.IFrostOpt, fieldBox(1, 3), Globals::spotdict::IFrosts);
}

void SpotInfo::copyFrames()
{
    if (!MainSpot1)
        return;
    takeFrames(m_draft, *MainSpot1);
    // Refills only the controls that lie wholly in the frame block, so that an operator or notes
    // just typed stay as they are.
    m_form.SetControls(frameBlock);
}

void SpotInfo::clearAll()
{
    takeFrames(m_draft, Spot());
    m_form.SetControls();
}

// Reports the first failure alone. Four line breaks make five lines and pass, a fifth is refused.
// Line feeds and carriage returns are counted apart, so a pair of them is one break.
QString SpotInfo::refusal() const
{
    constexpr int mostLineBreaks = 4;
    const QString cannot = "We cannot Save: ";

    if (m_draft.Operator.isEmpty())
        return cannot + "operator cannot be blank";
    if (m_draft.Notes.count(u'\n') > mostLineBreaks || m_draft.Notes.count(u'\r') > mostLineBreaks)
        return cannot + "notes have a maximun of 300 characters and 5 lines";
    if (!m_draft.Email.isEmpty() && !Globals::CheckEmail(m_draft.Email))
        return cannot + "email address is not valid: " + m_draft.Email;
    return {};
}
