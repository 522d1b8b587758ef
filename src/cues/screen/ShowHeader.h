#pragma once

#include <QString>

#include <chrono>

class Form;
class QLabel;

/// The line above the grid: when the cues were last stored, the show's title and its PDF version.
class ShowHeader
{
public:
    explicit ShowHeader(Form& form);

    /// Writes all three from the current show.
    void UpdateShowHeader();

    /// Takes the title's place until the next UpdateShowHeader(). It shows at once, also in the middle of a
    /// job that keeps the event loop waiting.
    void showProgress(const QString& caption);

    /// A timed notice beside the time of the last store.
    void postNotice(const QString& text, std::chrono::milliseconds time) const;

private:
    void keepApart();

    QLabel* LastStoredLabel;
    QLabel* ShowEventTitle;
    QLabel* PDFVersionLabel;
};
