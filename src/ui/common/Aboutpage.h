/*
 * Shows product details, with a label that acts as a link to support.
 */
#pragma once

#include "ui/common/Window.h"

class QLabel;

class Aboutpage : public Window
{
    Q_OBJECT

public:
    Aboutpage();

protected:
    void applyAppearance() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lvnwebLab;
};
