/*
 * Stacks the menu bar, toolbar and content without gaps, and adds the bars' height to the frame's
 * sizes.
 */
#include "ui/common/DocumentWindow.h"

#include "ui/common/MainMenu.h"

#include <QVBoxLayout>

namespace {

constexpr QSize largestContent(2560, 1600);

} // namespace

DocumentWindow::DocumentWindow(const Frame& frame, QWidget* toolbar)
    : Window(frame)
    , m_menu(new MainMenu(this))
    , m_content(new QWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(m_menu);
    layout->addWidget(toolbar);
    layout->addWidget(m_content, 1);

    const QSize bars(0, m_menu->sizeHint().height() + toolbar->sizeHint().height());
    // Bars have no width, so only heights grow: 800 by 600 under 60 pixels of bars becomes 800 by
    // 660.
    setMinimumSize((frame.minimumSize + bars).expandedTo(toolbar->minimumSizeHint()));
    setMaximumSize(largestContent + bars);
    resize(frame.size + bars);
}
