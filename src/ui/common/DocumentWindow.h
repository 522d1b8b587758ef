#pragma once

#include "ui/common/Window.h"

class MainMenu;

/// A window with the menu bar and a toolbar above its content: the main window and the cue screen.
/// The frame's sizes are those of the content.
class DocumentWindow : public Window
{
    Q_OBJECT

public:
    /// Takes the toolbar over.
    DocumentWindow(const Frame& frame, QWidget* toolbar);

    MainMenu& menu() const { return *m_menu; }
    QWidget& content() const { return *m_content; }

private:
    MainMenu* m_menu;
    QWidget* m_content;
};
