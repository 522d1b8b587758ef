/*
 * Declares a list that holds its own copy of the spots beside the rows.
 */
#pragma once

#include "ui/main/EditableList.h"

/// The loaded show's spots, by their numbers.
class SpotsListbox : public EditableList<Spot, &Spot::ReadSpotByID>
{
    Q_OBJECT

public:
    SpotsListbox();

    void CreateSpotsList();
    std::optional<Spot> GetSpotFromList() const { return pick(); }
    // Answers from the last refill, without asking the database.
    bool hasSpots() const { return !CurrentMainSpots.empty(); }

    void NewSpot();
    void EditASpot() { editSelected(); }
    void DeleteASpot();

private:
    void rebuild() override { CreateSpotsList(); }
    void showEditor(Spot& spot) override;

    // Sorted by SpotNum; NewSpot relies on that.
    std::vector<Spot> CurrentMainSpots;
};
