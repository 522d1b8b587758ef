#pragma once

#include "data/Records.h"
#include "ui/editors/RecordEditor.h"

#include <optional>

/// A follow spot's operator, fixture, colour frames and notes.
class SpotInfo : public RecordEditor<Spot, &Spot::UpdateSpotDB>
{
    Q_OBJECT

public:
    /// `firstSpot` is the show's first, whose frames "Copy Frames" takes; null while the show has none.
    SpotInfo(Spot& spot, const Spot* firstSpot);

private:
    QString refusal() const override;

    void addFrames();
    void copyFrames();
    void clearAll();

    std::optional<Spot> MainSpot1;
    TextArea* NotesField;
};
