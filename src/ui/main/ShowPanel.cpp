/*
 * Presents one show as a grid of captions and values, three numbers and a picture. The constructor
 * lays everything out once, display fills it from a record, and clear reuses display with an empty
 * record. The same array of details creates the cells and later fills them, so display can count
 * on an item in each cell it writes to.
 */
#include "ui/main/ShowPanel.h"

#include "data/Records.h"
#include "platform/Images.h"
#include "ui/common/Drawing.h"
#include "ui/common/Form.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>

namespace {

// The constructor gives its positions in the coordinates of this rectangle, not from the panel's
// own corner: a top of 362 is the panel's upper edge.
constexpr QRect designed(40, 362, 980, 189);

struct Detail
{
    int row;
    int column; ///< Of the caption; the value stands to its right.
    const char* caption;
    // Says which text of the record belongs here, so that display can fill all the cells in one
    // loop.
    QString Shows::*field;
};

// Rows 0 to 3 and caption columns 0 and 2, each with its value one column on, exactly fill the 4
// by 4 table. An entry beyond that needs a larger table.
constexpr Detail details[]{
    {0, 0, "Venue :", &Shows::Venue},
    {1, 0, "Producer :", &Shows::Producer},
    {2, 0, "Location :", &Shows::Location},
    {3, 0, "Production LX :", &Shows::ProductionLX},
    {0, 2, "Lighting Designer :", &Shows::LD},
    {1, 2, "Associate LD :", &Shows::AssociateLD},
    {2, 2, "Assistant LD :", &Shows::AssistantLD},
    {3, 2, "Programmer :", &Shows::Programmer},
};

/// Captions and values that cannot be selected, on whatever lies behind them.
class DetailTable : public QTableWidget
{
public:
    DetailTable()
        : QTableWidget(4, 4)
    {
        setObjectName("ShowInfoListbox");
        setFont(Appearance::font(14));
        setFrameShape(NoFrame);
        setShowGrid(false);
        setWordWrap(false);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Otherwise the viewport would paint its own background over the panel.
        viewport()->setAutoFillBackground(false);
        horizontalHeader()->hide();
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(30);

        for (const Detail& detail : details) {
            auto* caption = new QTableWidgetItem(detail.caption);
            caption->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(detail.row, detail.column, caption);
            // An empty item is needed even before a show is loaded, because item() returns null
            // for a cell without one and display uses the result directly.
            setItem(detail.row, detail.column + 1, new QTableWidgetItem);
        }
    }
};

} // namespace

class ShowPanel::Logo : public QWidget
{
public:
    void setPicture(const QByteArray& png)
    {
        // Decoded once here, so that a repaint only has to draw. update() then schedules the
        // painting rather than doing it at once.
        m_picture = Png::decode(png);
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Globals::PaintPic(painter, size(), m_picture);
    }

    QImage m_picture;
};

ShowPanel::ShowPanel()
    : Panel({QColor(199, 202, 202), QColor(74, 75, 76)}, Border::Black)
{
    setFixedHeight(designed.height());
    constexpr Qt::Edges stretching = Qt::LeftEdge | Qt::RightEdge;

    Form form(*this, designed);
    form.anchor(form.label("SHOW INFOMATION", {56, 362, 940, 32},
                           {.size = 20, .align = Qt::AlignHCenter, .underline = true}),
                stretching);
    ShowInfoListbox = form.anchor(form.add<DetailTable>({60, 408, 696, 134}), stretching);

    // Adds a caption with an empty label to its right, both held to the right edge, and returns
    // the empty one for display to fill.
    const auto addNumber = [&form](const QString& caption, int top) {
        form.anchor(form.label(caption, {769, top, 114, 20}), Qt::RightEdge);
        return form.anchor(form.label({}, {895, top, 100, 20}), Qt::RightEdge);
    };
    ReadOnlyShowIDLabel = addNumber("Show ID", 389);
    ReadOnlyVersionLabel = addNumber("Current PDF Version", 411);
    ReadOnlyCueNumLabel = addNumber("Number of Cues", 434);
    LogoImage = form.anchor(form.add<Logo>({769, 462, 120, 80}), Qt::RightEdge);
}

void ShowPanel::display(const Shows& show)
{
    for (const Detail& detail : details)
        ShowInfoListbox->item(detail.row, detail.column + 1)->setText(show.*detail.field);
    ReadOnlyShowIDLabel->setText(QString::number(show.ID));
    // Zero stands for no PDF yet, and is put into words instead of being shown as a version.
    ReadOnlyVersionLabel->setText(show.CueVersion == 0 ? "No PDF created" : QString::number(show.CueVersion));
    ReadOnlyCueNumLabel->setText(show.CueCount == 0 ? " - " : QString::number(show.CueCount));
    LogoImage->setPicture(show.ImageLandscape);
}

void ShowPanel::clear()
{
    // Must come before the loop: display writes a text into each number label even for an empty
    // record, and the loop then blanks those texts.
    display({});
    for (QLabel* number : {ReadOnlyShowIDLabel, ReadOnlyVersionLabel, ReadOnlyCueNumLabel})
        number->clear();
}
