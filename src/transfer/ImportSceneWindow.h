#pragma once

#include "platform/SideBySide.h"
#include "transfer/CueListWriter.h"
#include "ui/common/Window.h"

#include <QTimer>

#include <future>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;

/// Brings a lighting desk's cue list into the loaded show. The file is read on a thread; the entries are
/// written between events, because the connection belongs to the user-interface thread.
///
/// Show it modally: its transaction stays open while it writes, and any other write would join that.
class ImportSceneWindow : public Window
{
    Q_OBJECT

public:
    /// `start` gives the reading its thread.
    explicit ImportSceneWindow(SideBySide::Starter start = SideBySide::startThread);

private:
    enum class State { Ready, Reading, Writing, Done };

    void Event_Close() override;

    void enter(State state, const QString& status);
    void selectFile();
    void watchReading();
    void writeSlice();

    QComboBox* ImportTypePopup;
    QLabel* StatusLabel;
    QProgressBar* CountProgress;
    QPushButton* ImportButton;
    QPushButton* CancelButton;
    QTimer CreateTimer;
    QTimer ImportTimer;
    QTimer CloseTimer;

    SideBySide::Starter m_start;
    std::vector<Spot> OurSpots;
    std::future<std::vector<DeskEntry>> m_reading;
    std::jthread m_reader;
    std::vector<DeskEntry> CueArr;
    std::size_t ImportLoopCtr = 0;
    std::unique_ptr<CueListWriter> m_writer;
};
