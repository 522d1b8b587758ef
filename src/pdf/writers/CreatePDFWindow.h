#pragma once

#include "ui/common/Window.h"

#include <optional>

class Form;
class QLabel;

/// What the windows that make PDF files share: they do their job once, report it, and then offer the result.
class CreatePDFWindow : public Window
{
    Q_OBJECT

protected:
    /// As designed, before Cancel and the default button exchange places.
    struct ButtonBoxes
    {
        QRect viewer;
        QRect cancel;
        std::optional<QRect> create; ///< None for a window that starts its job unasked.
    };

    using Window::Window;

    void addButtons(Form& form, const ButtonBoxes& boxes);

    /// Throws PDFStopped when it has given up, or PDFNotWritten.
    virtual void makePDFs() = 0;
    virtual void PDFViewerButton_Action() = 0;

    /// Runs the job and reports its completion. After a job that gave up the window is as it was.
    void CreateButton_Action();

    /// Opens one of the show's lists in the system's viewer, and closes the window.
    void viewList(const QString& path);

    QLabel* StatusLabel = nullptr;
    QPushButton* PDFViewerButton = nullptr;

private:
    QPushButton* CreateButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
