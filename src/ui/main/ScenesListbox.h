#pragma once

#include "ui/main/EditableList.h"

/// The loaded show's scenes. Their order is the rows', which the user changes by arrow or by drag.
class ScenesListbox : public EditableList<Scenes, &Scenes::ReadSceneByID>
{
    Q_OBJECT

public:
    ScenesListbox();

    /// Refills Globals::CurrentScenes too.
    void CreateScenesList();
    std::optional<Scenes> GetSceneFromList() const { return pick(); }

    void NewScene();
    void EditAScene() { editSelected(); }
    void DeleteAScene();

    /// Stores the orders 1, 2, 3 ... by the rows' places, all or none.
    void ReOrderScenes();

private:
    void rebuild() override { CreateScenesList(); }
    void showEditor(Scenes& scene) override;
    void paintButton(QPainter& painter, const QRect& cell, int column) const override;
    void pressButton(int row, int column) override;

    /// The scene ends up selected, also when `target` lies outside the list and it stays where it is.
    void moveScene(int row, int target);
};
