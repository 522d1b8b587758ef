#pragma once

#include <QObject>

/// Outlives every settings window, so that a window hears of a change whoever opened Settings, and when.
class SettingsEvents : public QObject
{
    Q_OBJECT

public:
    static SettingsEvents& instance()
    {
        static SettingsEvents events;
        return events;
    }

signals:
    /// The cue colours in Globals::InterfaceConfig may have changed.
    void cueColoursChanged();
};
