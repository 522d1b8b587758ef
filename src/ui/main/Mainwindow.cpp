#include "ui/main/Mainwindow.h"

#include "platform/Product.h"
#include "ui/common/Toolbars.h"

Mainwindow::Mainwindow()
    : DocumentWindow({.title = Product::name,
                      .size = {1060, 616},
                      .minimumSize = {900, 500},
                      .placement = Placement::Maximum},
                     new Toolbarmain)
{
}
