/*
 * Gives RecordEditor the scene record, its store method and a check of the name.
 */
#pragma once

#include "data/Records.h"
#include "ui/editors/RecordEditor.h"

/// A scene's name and type.
class SceneInfo : public RecordEditor<Scenes, &Scenes::UpdateSceneDB>
{
    Q_OBJECT

public:
    explicit SceneInfo(Scenes& scene);

private:
    QString refusal() const override;
};
