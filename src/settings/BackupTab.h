#pragma once

#include "settings/SettingsTab.h"

class QProgressBar;

/// "Save" on this tab copies the whole database into a file.
class BackupTab : public SettingsTab
{
public:
    BackupTab();

    QString save() override;

private:
    QProgressBar* BackupProgress;
};
