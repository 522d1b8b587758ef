#pragma once

#include "ui/common/DocumentWindow.h"

class Mainwindow : public DocumentWindow
{
    Q_OBJECT

public:
    Mainwindow();
};
