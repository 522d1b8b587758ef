#pragma once

#include "data/Records.h"
#include "ui/editors/RecordEditor.h"

/// A show's title, its lighting team and its logo.
class ShowInfo : public RecordEditor<Shows, &Shows::UpdateShowDB>
{
    Q_OBJECT

public:
    explicit ShowInfo(Shows& show);

private:
    QString refusal() const override;
};
