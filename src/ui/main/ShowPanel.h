#pragma once

#include "ui/common/Controls.h"

class QLabel;
class QTableWidget;
struct Shows;

/// The loaded show's team, numbers and logo, below the list of shows.
class ShowPanel : public Panel
{
public:
    ShowPanel();

    void display(const Shows& show);
    /// As it is while no show is loaded.
    void clear();

private:
    class Logo;

    QTableWidget* ShowInfoListbox;
    QLabel* ReadOnlyShowIDLabel;
    QLabel* ReadOnlyVersionLabel;
    QLabel* ReadOnlyCueNumLabel;
    Logo* LogoImage;
};
