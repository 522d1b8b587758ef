#pragma once

#include "data/Settings.h"
#include "settings/SettingsTab.h"

#include <vector>

class Panel;
class QLabel;
class QLineEdit;
struct CueStateColour;

/// The colours of the cue details, the store reminder, and how many PDF versions are kept.
class InterfaceTab : public SettingsTab
{
public:
    InterfaceTab();

    QString save() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Sample
    {
        const CueStateColour& state;
        Panel* rectangle;
        QLabel* label;
    };

    /// A frame with its caption at the left. The form takes places in the frame.
    Form addGroup(const QString& caption, int top, int height);
    void addSamples(Form& form);

    void INT_SetControls(const INT_Config& cfg);
    void INT_ReadControls(INT_Config& cfg) const;
    void INT_SetBoxColours();
    void GetColour(const Sample& sample);

    QButtonGroup* Int_CueColourRadio;
    QButtonGroup* Int_SaveShow15;
    QButtonGroup* Int_MaxPDFRadio;
    QLineEdit* Int_MaxPDFCount;
    std::vector<Sample> m_samples;
};
